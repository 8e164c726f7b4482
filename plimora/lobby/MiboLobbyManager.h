// MiboLobbyManager: the lobby scene's controller. It drives the lobby road: the download gate
// starts beside everything (not awaited), then the sign step, the avatar and pet previews, and the
// lobby panel, whose start button leaves the lobby; the back key asks to quit. Other features ask
// IsNull whether they run in the lobby, and IsDownloadCompleted whether the bundles are in. One per
// lobby scene, owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

class AssetDownloadUI;
class LobbyUI;
class Pet;
class Player;
class PreviewPetController;
class SignUI;
namespace UI {
class AvatarPreviewPlace;
}

class MiboLobbyManager : public Engine::Behaviour {
 public:
  static constexpr const char* kLobbyBgm = "_Local/Sound/BGM/BGM_Plimora_Lobby";
  static constexpr float kLobbyBgmVolume = 0.1f;
  static constexpr float kLobbyBgmFadeSeconds = 3;
  static constexpr int kLobbyFrameRate = 30;

  // Set on the template.
  Engine::Ref<Engine::GameObject> _signBackgroundCanvas;
  Engine::Ref<Engine::GameObject> _lobbyBackgroundCanvas;
  // The lobby and decorate anchors of the preview pet, in the lobby background.
  Engine::Ref<Engine::Transform> _previewPetRoot;
  Engine::Ref<Engine::Transform> _previewDecoPetRoot;

  MiboLobbyManager() = default;
  MiboLobbyManager(const MiboLobbyManager& other) = default;

  static bool IsNull() { return !_instance; }
  static MiboLobbyManager* GetInstance() { return _instance.get(); }

  // The resource-bundle download that runs beside the sign-in has finished.
  bool IsDownloadCompleted() const { return _isDownloadCompleted; }
  void OnDownloadCompleted() { _isDownloadCompleted = true; }
  // The lobby decorates on its own stage; without one (no background), the shared panel opens.
  void OnClickDecorateAvatar();

  // Views, computed on each call; null when the part is missing.
  Plimora::AssetDownloadUI* AssetDownloadUI() const;
  Plimora::SignUI* SignUI() const;
  Plimora::LobbyUI* LobbyUI() const;
  UI::AvatarPreviewPlace* PreviewObject() const;
  Player* PreviewPlayer() const;
  Engine::Transform* PreviewPetRoot() const { return _previewPetRoot.get(); }
  Engine::Transform* PreviewDecoPetRoot() const { return _previewDecoPetRoot.get(); }
  Pet* PreviewPetFromLobby() const;
  // The preview pet of the decorate panel's pet tab.
  static Pet* PreviewPetFromDecorateUI();

  // The lobby road; started once before the first frame, awaited by nobody.
  Engine::Task<> Process();
  Engine::Task<> PostSignIn();
  Engine::Task<> LoadAvatarData();
  // Recreates the preview pet from the pet record; one that a decorate mode had hidden stays hidden.
  Engine::Task<> RefreashPreveiwPet();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Process, with an error that escapes it logged as unhandled.
  static Engine::Task<> RunProcess(Engine::Ref<MiboLobbyManager> self);
  void SetBackgrounds(bool lobby);

  static inline Engine::Ref<MiboLobbyManager> _instance;
  Engine::Ref<PreviewPetController> _previewPetController;
  bool _isDownloadCompleted = false;
};

}  // namespace Plimora
