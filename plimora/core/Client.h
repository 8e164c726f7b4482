// Client: the client root: one object kept across scene loads, made from "Blueprints/Client" on
// first use, that carries the local player, the camera rig, the main overlay canvas with its
// buttons, the pet overlay and the screen recorder. It places the player at spawn points, puts the
// overlay back after special modes and switches it for minigames; the back key asks to quit. The
// full clean-up scene change removes it (ClearNow). Owned by the engine's object table; main thread.
//
//   Plimora::Client::Instance()->ApplySpawnSetting();          // at the scene's "SpawnSetting"
//   if (auto* client = Plimora::Client::GetInstance()) client->DeactiveMainUIs();
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/SelectEmotionUI.h"
#include "plimora/companions/PetUI.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/ui/ChatBtn.h"

namespace Plimora {

class SpawnSetting;

class Client : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/Client";
  static constexpr float kMinigameShift = 150;

  Client() = default;
  // The template's references; a copy is not registered until it wakes.
  Client(const Client& other) = default;

  // The live client root, made from the template when there is none.
  static Client* Instance();
  static Client* GetInstance() { return _instance.get(); }
  // Destroys at once the player's avatar, the player and the root, and forgets the root.
  static void ClearNow();
  // The template the app ships; Instance registers it when nothing else has.
  static void BuildTemplate(Engine::GameObject& root);

  void ActivateClient() { gameObject()->SetActive(true); }
  void Activation() {}
  void FinishIntro() { _isFinishIntro = true; }

  // Player and camera to the spawn point; nothing for a null one.
  void ApplySpawnSetting(const SpawnSetting* spawnSetting);
  // At the scene object named "SpawnSetting"; nothing when there is none.
  void ApplySpawnSetting();
  // To the transform, or to the origin for none.
  void SpawnPlayer(const Engine::Transform* transform);
  void SetCamera(const Engine::Transform* transform);
  void ReturnToDefaultSetting();
  // The live root's joystick handle off, which stops movement input, or on again; nothing without
  // a root.
  static void StopJoystick();
  static void ActivateJoystick();
  // Closes the open full-screen feature screens and hides the main menu's buttons.
  void DeactiveMainUIs();

  void OnBeforeLoadMultiScene();
  void OnMultiSceneLoaded();
  // Enter and exit do not check the current state: a second enter shifts the buttons again.
  void OnEnterMinigame();
  void OnExitMinigame();
  void OnEnterTugOfWar();
  void OnExitTugOfWar();
  // 0 matches the width, 1 the height.
  void OnChangeMainCanvasScreenMatchMode(float mode);

  Plimora::Player* Player() const { return _player.get(); }
  Plimora::CameraController* CameraController() const { return _cameraController.get(); }
  Plimora::PlayerControlUI* PlayerControlUI() const { return _playerControlUI.get(); }
  Plimora::PetUI* PetUI() const { return _petUI.get(); }
  Engine::GameObject* PetUICanvas() const;
  Engine::Camera* HighlightCamera() const { return _highlightCamera.get(); }
  Engine::GameObject* UserPointUI() const { return _userPointUI.get(); }
  Engine::GameObject* MainCanvas() const { return _mainCanvasObj.get(); }
  // The first child of the main canvas.
  Engine::Transform* TopUIRoot() const;
  Engine::GameObject* RecordButton() const { return _recordButton.get(); }
  ScreenRecorder* Recorder() const { return _recorder.get(); }
  // The recorder's preview texture follows a turned screen.
  void RefreshRecorderTexture();
  Engine::Button* VoiceBtn() const { return _voiceButton.get(); }
  SelectEmotionUI* PlayerEmotionUI() const { return _playerEmotionUI.get(); }
  Engine::Button* EmotionButton() const { return _emotionButton.get(); }
  Engine::Toggle* MinimapToggle() const { return _minimapToggle.get(); }
  JoystickController* Joystick() const { return _joystickController.get(); }
  UI::ChatBtn* ChatBtn() const { return _chatBtn.get(); }
  MediaViewUI* FullScreenMediaView() const { return _fullScreenMediaView.get(); }
  // The avatar-and-pet decorate panel is open.
  bool IsCustomizing() const;

  std::int32_t MultiSessionTeamIndex() const { return _multiSessionTeamIndex; }
  void SetMultiSessionTeamIndex(std::int32_t index) { _multiSessionTeamIndex = index; }
  // Raised before a networked scene load.
  Engine::Event<>& OnSessionSceneLoaded() { return _onSessionSceneLoaded; }
  bool IsFinishIntro() const { return _isFinishIntro; }
  void SetIsFinishIntro(bool finished) { _isFinishIntro = finished; }
  bool IsPlayingMinigame() const { return _isPlayingMinigame; }
  void SetIsPlayingMinigame(bool playing) { _isPlayingMinigame = playing; }

  void Awake() override;
  void Update() override;

 private:
  void ShiftMinigameButtons(float dx);
  void SetMinigameObjectsActive(bool active);

  static inline Engine::Ref<Client> _instance;

  Engine::Ref<Plimora::Player> _player;
  Engine::Ref<Plimora::CameraController> _cameraController;
  Engine::Ref<Engine::GameObject> _mainCanvasObj;
  Engine::Ref<Plimora::PlayerControlUI> _playerControlUI;
  Engine::Ref<Plimora::PetUI> _petUI;
  Engine::Ref<Engine::GameObject> _userPointUI;
  Engine::Ref<ScreenRecorder> _recorder;
  Engine::Ref<Engine::GameObject> _recordButton;
  Engine::Ref<Engine::Camera> _highlightCamera;
  Engine::Ref<Engine::Button> _voiceButton;
  Engine::Ref<SelectEmotionUI> _playerEmotionUI;
  Engine::Ref<Engine::Button> _emotionButton;
  Engine::Ref<Engine::Toggle> _minimapToggle;
  Engine::Ref<JoystickController> _joystickController;
  Engine::Ref<MediaViewUI> _fullScreenMediaView;
  Engine::Ref<UI::ChatBtn> _chatBtn;
  std::vector<Engine::Ref<Engine::GameObject>> _disappearObjectsForMinigame;
  std::vector<Engine::Ref<Engine::RectTransform>> _minigameButtons;
  std::int32_t _multiSessionTeamIndex = 0;
  Engine::Event<> _onSessionSceneLoaded;
  bool _isFinishIntro = false;
  bool _isPlayingMinigame = false;
  mutable Engine::Ref<Engine::CanvasScaler> _mainCanvasScaler;
};

}  // namespace Plimora
