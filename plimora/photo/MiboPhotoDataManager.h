// MiboPhotoDataManager: the photo studio's one data service: the creation the backend made from a
// text, a template or an AI picture (with the download of its avatar, object and effect files), the
// user's choice per resource group, the send settings of the memo writer, the avatar stage with the
// dressed avatar, the handle's actions on it and the generated motion of a photo made from a video.
// Made on first use, kept for the run; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/photo/SendType.h"

namespace Engine {
class Animation;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class BVHPlayer;
class MiboPhotoAvatarArea;
enum class HandleButtonType;

class MiboPhotoDataManager {
 public:
  static MiboPhotoDataManager& Instance();

  Engine::Event<bool> OnSelectedExternalBackground;
  std::function<void()> OnChangeInit;
  std::function<void(GlimmetGroupCode)> OnChangeValue;

  // ---- creation ----
  // Each empties the choices first; true once the backend's record is the current creation, whose
  // files then download in the background. False leaves the earlier creation.
  Engine::Task<bool> CreateMiboPhoto(std::string text);
  Engine::Task<bool> CreateMiboPhoto(std::int32_t templateSeqNo);
  Engine::Task<bool> CreateBasicMiboPhoto(std::shared_ptr<Engine::Texture2D> aiImage);
  Engine::Task<bool> SetSelectedAiImage(std::string uuid, std::int32_t imageIndex);
  // Avatar, object and effect, one after the other.
  Engine::Task<> DownloadInitData();
  // The creation's file of the group into the studio's folder; its localPath once there.
  Engine::Task<bool> Download(GlimmetGroupCode group);
  const std::optional<Network::MiboPhotoData>& GetPhotoData() const { return createdPhotoData; }
  std::optional<Network::MiboPhotoData>& CurrentCreation() { return createdPhotoData; }

  // ---- choices ----
  void SetResourceData(GlimmetGroupCode group, std::optional<Network::MiboPhotoResource> resource);
  // None when the group has no choice or its choice is none.
  std::optional<Network::MiboPhotoResource> GetResourceData(GlimmetGroupCode group) const;
  bool HasResourceData(GlimmetGroupCode group) const { return resourceDictionary.contains(group); }

  // ---- send settings ----
  // The list is shared with the caller, not copied.
  void SetInitData(SendType type, std::shared_ptr<std::vector<std::int32_t>> targets, std::string text);
  bool HasTarget() const { return sendTargetList && !sendTargetList->empty(); }
  SendType MessgeType() const { return sendMessageType; }
  const std::string& InputText() const { return sendInputText; }
  const std::shared_ptr<std::vector<std::int32_t>>& SendTargetList() const { return sendTargetList; }
  bool IsSelectedExternalBackground() const { return isSelectedExternalBackground; }
  void SetIsSelectedExternalBackground(bool selected);

  // ---- stage ----
  void RefreshMiboPhoto();
  // Makes the stage from the template when there is none, then puts in a new, dressed avatar.
  Engine::Task<> CreateAvatarArea(const Engine::GameObject* areaTemplate);
  void InitPosition();
  Engine::GameObject* GetAvatar() const { return createdAvatar.get(); }
  MiboPhotoAvatarArea* GetAvatarArea() const;
  Engine::Animator* GetAvatarAnimator() const;
  Engine::Animation* GetAvatarAnimation() const;
  void ClearAvatarArea();
  void ChangeAvatarState(bool show);
  void SetDefaultAnimatorController();
  // The handle's turn and size buttons, and a drag step: moves in x and y only.
  void OnHandleButton(HandleButtonType type, float value);
  void OnMoveAvatar(Engine::Vector3 delta);

  // ---- generated motion ----
  void SetMiboMotionPath(std::string path) { miboMotionPath = std::move(path); }
  const std::string& MiboMotionPath() const { return miboMotionPath; }
  bool IsMiboMotionPlaymode() const { return !miboMotionPath.empty(); }
  bool IsPlayingMiboMotion() const;
  void PlayMiboMotion();
  void StopMiboMotion();
  void KeepMiboMotionOnAvatarDisable();
  void RecoverMiboMotionOnAvatarEnable();

 private:
  MiboPhotoDataManager() = default;
  void Reset();
  Engine::Task<bool> TakeCreation(std::optional<Network::MiboPhotoData> data);
  Engine::Task<> DressAvatar();

  Engine::Ref<Engine::GameObject> avatarArea;
  Engine::Ref<Engine::GameObject> createdAvatar;
  std::shared_ptr<Engine::AnimatorOverrideController> defaultAnimationController;
  bool isHandleActive = false;
  Engine::Ref<BVHPlayer> miboMotionPlayer;
  std::string miboMotionPath;
  bool keepedMiboMotionPlaying = false;
  bool isSelectedExternalBackground = false;
  std::optional<Network::MiboPhotoData> createdPhotoData;
  std::map<GlimmetGroupCode, std::optional<Network::MiboPhotoResource>> resourceDictionary;
  SendType sendMessageType = SendType::Message;
  std::string sendInputText;
  std::shared_ptr<std::vector<std::int32_t>> sendTargetList = std::make_shared<std::vector<std::int32_t>>();
  // Stands for the service across awaits: a reset of the engine ends the flows it started.
  std::uint64_t generation_ = 0;
};

}  // namespace Plimora
