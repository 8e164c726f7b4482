// TivraShortDataManager: the shorts booth's one service: the template list (fetched once per run
// while it brings templates), the chosen template, the avatar area made once from the panel's
// template, the dressed avatar made on every opening of the panel, its placement with the origin a
// lip file sets, and the placement handle's presses and drags. Made on first use, kept for the run;
// main thread only.
//
//   co_await TivraShortDataManager::Instance().Request();
//   for (const auto& [position, path] : TivraShortDataManager::Instance().GetThumbnailImages()) ...
//   TivraShortDataManager::Instance().CreateAvatarInfo(areaTemplate);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/media/AvatarHandle.h"

namespace Engine {
class Animator;
}

namespace Plimora {

class TivraShortsAvatarController;

// The placement buttons: the handle's own kinds.
using ButtonType = HandleButtonType;

class TivraShortDataManager {
 public:
  static constexpr float kAvatarColliderHeight = 1.8f;
  static constexpr Engine::Vector3 kBaseRotation{0, 180, 0};

  static TivraShortDataManager& Instance();

  std::vector<Network::GlimmetTemplate> tivraShortDataList;

  // At once while the list holds templates; otherwise fetches it, keeping what comes (maybe nothing).
  Engine::Task<> Request();
  // Each template's list picture with its position in the template list, in list order; templates
  // without one are passed over. Nothing (logged) when the list is empty.
  std::vector<std::pair<int, std::string>> GetThumbnailImages() const;
  // A position in the list selects that template; a negative or unknown one keeps the selection.
  std::optional<Network::GlimmetTemplate> GetTemplate(int idx);
  const std::optional<Network::GlimmetTemplate>& SelectedTemplate() const { return selectedTemplate; }

  // CreateAvatarArea, CreateAvatar and AddEvent.
  void CreateAvatarInfo(const Engine::GameObject* areaObject);
  // Only while there is no area yet.
  void CreateAvatarArea(const Engine::GameObject* areaObject);
  // The body under the area facing the camera, with a capsule for touches; nothing without the
  // body's template.
  void CreateAvatar();
  // Dressed in the signed-in user's current outfit, then hidden; left as made without one.
  void SetAvatarObject(Engine::GameObject* createdAvatar);
  // The area's handle presses and drags go to the avatar.
  void AddEvent();

  void SetAvatarArea(Engine::GameObject* area) { avatarArea = area; }
  Engine::GameObject* GetAvatarArea() const { return avatarArea.get(); }
  Engine::GameObject* GetAvatar() const { return selectedAvatar.get(); }
  Engine::Vector3 GetAvatarPosition() const { return originPosition; }
  Engine::Vector3 GetAvatarRotation() const { return originRotation; }
  float GetAvatarScale() const { return originScale; }
  TivraShortsAvatarController* GetAvatarController() const;
  Engine::Animator* GetAvatarAnimator() const;
  void ChangeAvatarAnimationState(bool state);
  // The avatar goes and the selection is forgotten; the area and the list stay.
  void ClearAvatarInfo();

  // The lip file's placement: local position, the rotation added to the base turn, a uniform scale;
  // remembered as the origin.
  void SetPosition(Engine::Vector3 position, Engine::Vector3 rotation, float scale);
  // True: the default placement and the handle at rest. False: back to the remembered origin, the
  // handle beside it.
  void RefreshAvatarOriginPosition(bool origin);

  // The handle's presses and drag steps; nothing while there is no avatar.
  void OnClickButton(ButtonType type, float value);
  void OnMoveAvatar(Engine::Vector3 delta);

 private:
  TivraShortDataManager() = default;
  void Reset();
  void Place(Engine::Vector3 position, Engine::Vector3 rotation, float scale);

  Engine::Ref<Engine::GameObject> avatarArea;
  Engine::Ref<Engine::GameObject> selectedAvatar;
  Engine::Vector3 originPosition{};
  Engine::Vector3 originRotation = kBaseRotation;
  float originScale = 1;
  std::optional<Network::GlimmetTemplate> selectedTemplate;
  // Stands for the service across awaits: a reset of the engine ends the flows it started.
  std::uint64_t generation_ = 0;
};

}  // namespace Plimora
