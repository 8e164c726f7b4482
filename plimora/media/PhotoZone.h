// PhotoZone: the studio's souvenir photo. It stands the player on its spot in the photo pose, hides the
// overlay, counts down, renders one frame with its own camera while other users' avatars sit on a
// layer that camera leaves out, and after the confirm saves the picture to the album "Plimora" as
// "PhotoZone_" and the local time. Part of the booth panel's template; the spot and the camera come
// from the place (a "PhotoZoneStage" object) unless set. Owned by its GameObject; main thread only.
//
//   if (PhotoZone* zone = panel->photoZone.get()) zone->OnPhoto();
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/ui/DisappearObject.h"

namespace Engine {
class Button;
class Camera;
class Renderer;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Plimora {

class Player;

namespace UI {
class NotificationPanel;
class ScreenUIManager;
}  // namespace UI

class PhotoZone : public Engine::Behaviour {
 public:
  enum class Layer { Default = 0, NonePhotozonAvater = 19 };

  static constexpr const char* kBlueprint = "Blueprints/Media/PhotoZone";
  // The place's spot with the photo camera, found by name when the fields are unset.
  static constexpr const char* kStageBlueprint = "Blueprints/Places/PhotoZoneStage";
  static constexpr const char* kStageName = "PhotoZoneStage";
  static constexpr const char* kAlbum = "Plimora";
  static constexpr const char* kMissingSetup = "photoCam, playerTransform 을 설정해 주세요.";

  // Set on the template (or, for the spot and the camera, by the place).
  Engine::Ref<Engine::GameObject> confirmPopup;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::Camera> photoCam;
  Engine::Ref<UI::NotificationPanel> photoDoneUI;
  Engine::Ref<UI::NotificationPanel> photoErrorUI;
  std::vector<Engine::Ref<UI::NotificationPanel>> countDownImages;
  Engine::Ref<Engine::Transform> playerTransform;

  PhotoZone() = default;
  PhotoZone(const PhotoZone& other);
  ~PhotoZone() override;

  // The booth panel's part and the place's spot; registered once at start.
  static void Register();
  static void BuildTemplate(Engine::GameObject& root);
  static void BuildStage(Engine::GameObject& root);

  void Awake() override;

  void OnPhoto();
  void OnFinishPhoto();
  void SavePhoto(std::shared_ptr<Engine::Texture2D> texture);
  // Asks for the gallery's image permission first; refused, it shows the error notice instead.
  void SavePhotoIOS(std::shared_ptr<Engine::Texture2D> texture);
  void DeactivateAllUI();
  void ChangeOtherAvatarLayer(Layer layer);

  // "PhotoZone_" and the local time as "yyyy-MM-dd-HH-mm-ss".
  static std::string PhotoFileName();
  // The picture of the last shot, until the next one.
  const std::shared_ptr<Engine::Texture2D>& Photo() const { return _photo; }
  // Avatars seen by the last move out of the photo, each with the renderers that were moved.
  const std::vector<std::pair<Engine::Ref<Engine::GameObject>, std::vector<Engine::Ref<Engine::Renderer>>>>&
  OtherPlayerAvatars() const {
    return otherPlayerAvatarDic;
  }

 private:
  bool BindStage();
  Engine::Routine Ready();
  Engine::Routine Shot();
  Engine::Routine DeactivateLater();
  void ShowConfirm();

  UI::DisappearObject disappearObject;
  Engine::Ref<Player> ownerPlayer;
  Engine::Ref<UI::ScreenUIManager> screenUIManager;
  std::vector<std::pair<Engine::Ref<Engine::GameObject>, std::vector<Engine::Ref<Engine::Renderer>>>>
      otherPlayerAvatarDic;
  std::shared_ptr<Engine::Texture2D> _photo;
  float _cameraFov = 0;
};

}  // namespace Plimora
