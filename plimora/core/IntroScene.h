// IntroScene: the controller of the start scene "MiboIntro". It keeps the screen on, applies the
// stored graphics quality, cleans up the services of an earlier visit, asks once for permissions
// and push consent, tests the network, starts the push services, checks the app version against
// the newest release and loads the lobby, or stops at the network error or update popup. Every
// wait on the phone or the push services is bounded; without them the start goes on without push.
// Owned by the start scene's GameObject (popups are scene objects it references); main thread only.
//
//   Engine::SceneManager::Register(IntroScene::kSceneName, &IntroScene::BuildScene);
//   Engine::SceneManager::LoadScene(IntroScene::kSceneName);
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Plimora {

class IntroScene : public Engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "MiboIntro";
  static constexpr const char* kLobbySceneName = "MiboLobby";
  static constexpr std::string_view kPermissionKey = "PermissionGrandted";
  static constexpr std::string_view kQualityKey = "QualityLevel";
  // Bounds of the waits on the push services; past them the start goes on without push.
  static constexpr double kCloudStartTimeoutSeconds = 10;
  static constexpr double kPushTokenTimeoutSeconds = 10;
  // The fade-out of the change that led here takes 1 s; a canvas left faded must not hold the start.
  static constexpr double kLoadingFadeTimeoutSeconds = 5;

  // Set by the scene (BuildScene).
  Engine::Ref<Engine::GameObject> _AccessRightPopUp;
  Engine::Ref<Engine::GameObject> _AOSPopUp;
  Engine::Ref<Engine::GameObject> _alertAgreePanel;
  Engine::Ref<Engine::GameObject> _networkErrorPopUp;
  Engine::Ref<Engine::GameObject> _versionErrorPopUp;
  // The update popup's button opens it; configuration (AppSettings).
  std::string _storePageUrl;

  IntroScene();
  // A copy starts over: no request outstanding, nothing to quit.
  IntroScene(const IntroScene& other);

  // The start scene: its canvas with the explanation, consent, network error and update popups
  // (all hidden), the version label and the controller.
  static void BuildScene(Engine::Scene scene);

  // Is the running version at least the newest? Both split at '.' into at most three parts,
  // compared as decimal integers. True when the newest is empty or has fewer than three parts, and
  // (with a warning) when either text cannot be compared, so that a bad text never stops the start.
  static bool IsNewestVerison(std::string_view running, std::string_view newest);
  // The same for the running app against ResourceManager::NewestVersion.
  bool IsNewestVerison() const;

  void CheckNetwork();
  void StartMainRoutine();
  void OnClickAccessRightConfirmBtn();
  void OnClickAgreeAlert(bool isOn);
  void StartRequestPermission(std::function<void()> onSuccess);
  void OnClickedReloadSceneFromNetworkErrorPopup();
  void OnClickUpdateBtn();
  void ShowAccessRight();
  void ShowNetworkErrorPopup();
  void ShowVersionErrorPopup();

  bool MustQuit() const { return _mustQuit; }
  std::int32_t PermissionGranted() const { return _permissionGranted.load(); }

  void Awake() override;
  void Start() override;

 private:
  Engine::Routine StartRoutine();
  Engine::Routine RequestPermissionRoutine(std::function<void()> onSuccess);
  Engine::Routine MainRoutine();
  Engine::Routine StartCloudServices();
  static void CleanUpServices();
  static void DestroyAvatars();
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

  // -1 while a permission request is outstanding, then 1 granted or 0 refused.
  std::atomic<std::int32_t> _permissionGranted{-1};
  bool _mustQuit = false;
};

}  // namespace Plimora
