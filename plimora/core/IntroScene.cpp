// The start-up sequence of the start scene: wake, clean-up, first-run questions, network test, push
// services, version check and the load of the lobby; and the version compare.
#include "plimora/core/IntroScene.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeActivity.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/ISingleton.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/VersionText.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

// Ends once the task has; the task keeps its own state.
template <class T>
Engine::Routine AwaitTask(Engine::Task<T>& task) {
  // The predicate refers to the caller's task, so the task has to outlive this wait;
  // StartCloudServices keeps both of its tasks as locals across the co_await.
  auto done = Engine::WaitUntil([&task] { return task.IsCompleted(); });
  co_await done;
}

}  // namespace

IntroScene::IntroScene() : _storePageUrl(AppSettings::Current().storePageUrl) {}

// Written out because the std::atomic member has no copy constructor; the request state and the
// quit flag take their defaults.
IntroScene::IntroScene(const IntroScene& other)
    : Behaviour(other),
      _AccessRightPopUp(other._AccessRightPopUp),
      _AOSPopUp(other._AOSPopUp),
      _alertAgreePanel(other._alertAgreePanel),
      _networkErrorPopUp(other._networkErrorPopUp),
      _versionErrorPopUp(other._versionErrorPopUp),
      _storePageUrl(other._storePageUrl) {}

// CompareVersions yields an order whose sign decides: zero or above counts as newest. Running
// "1.10.0" against "1.9.0" passes, since 10 > 9 as integers. A newest text of "2.0" has two parts
// and passes whatever is running.
bool IntroScene::IsNewestVerison(std::string_view running, std::string_view newest) {
  if (newest.empty() || SplitVersion(newest).size() < 3) return true;
  const std::optional<int> order = CompareVersions(running, newest);
  if (!order) {
    Engine::Debug::LogWarning("[IntroScene] cannot compare the version \"" + std::string(running) +
                              "\" with the newest \"" + std::string(newest) + "\"; counted as newest");
    return true;
  }
  return *order >= 0;
}

bool IntroScene::IsNewestVerison() const {
  return IsNewestVerison(Engine::Application::version(), ResourceManager::Instance()->NewestVersion());
}

// ---- wake and start -----------------------------------------------------------------------------

void IntroScene::Awake() {
  Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
  // The stored level as the settings write it; the settings page keeps the same key.
  const int current = Engine::QualitySettings::GetQualityLevel();
  // The current level is the default, so with nothing stored the two are equal and no level is
  // set.
  const int stored = Engine::PlayerPrefs::GetInt(kQualityKey, current);
  if (stored != current) Engine::QualitySettings::SetQualityLevel(stored);
}

void IntroScene::Start() {
  // The retry button can load this scene again within one run, so the UI managers of the earlier
  // visit are dropped before the sequence starts.
  UI::PlimoraUIDontDestoryPanelManager::DestroyInstance();
  UI::PlimoraUIManager::Instance().Forget();
  StartCoroutine(StartRoutine());
}

void IntroScene::CleanUpServices() {
  for (ISingletonBase* service : Engine::FindObjectsOfType<ISingletonBase>(true)) service->CleanUp(false);
}

// Cleans up, waits for the loading canvas and one more second, then branches: a stored permission
// key leads straight to the network test, otherwise the questions come first and lead there
// through OnClickAgreeAlert.
Engine::Routine IntroScene::StartRoutine() {
  CleanUpServices();
  LoadingUI* loading = LoadingUI::Instance();
  if (loading && loading->IsFaded()) {
    Engine::Ref<LoadingUI> canvas(loading);
    // A fixed real-time deadline: a wait begun at 12 s ends by 17 s. The wait also ends when the
    // canvas is destroyed, which the Ref shows as null.
    const double end = Engine::Time::realtimeSinceStartupAsDouble() + kLoadingFadeTimeoutSeconds;
    auto fadedOut = Engine::WaitUntil(
        [canvas, end] { return !canvas || !canvas->IsFaded() || Engine::Time::realtimeSinceStartupAsDouble() >= end; });
    co_await fadedOut;
  }
  co_await Engine::WaitForSeconds(1);
  // Only the key's presence counts, not its value.
  if (Engine::PlayerPrefs::HasKey(kPermissionKey))
    CheckNetwork();
  else
    ShowAccessRight();
}

// ---- first run: explanation, push consent, permissions ------------------------------------------

void IntroScene::ShowAccessRight() {
  SetActive(_AccessRightPopUp, true);
  SetActive(_AOSPopUp, true);
}

void IntroScene::OnClickAccessRightConfirmBtn() {
  // Newer platforms ask for the push permission themselves.
  const std::optional<int> major = NativeUtility::MajorPlatformVersion();
  // Version 13 goes on as if consent were given; version 12, or an unknown one, shows the consent
  // panel.
  if (major && *major > 12) {
    OnClickAgreeAlert(true);
    return;
  }
  SetActive(_alertAgreePanel, true);
}

// Both consent paths meet here. A refusal changes only the push setting; permissions are requested
// either way.
void IntroScene::OnClickAgreeAlert(bool isOn) {
  CloudServicesManager::SetActiveFCMPushBell(isOn);
  SetActive(_alertAgreePanel, false);
  Engine::Ref<IntroScene> self(this);
  StartRequestPermission([self] {
    if (self) self->CheckNetwork();
  });
}

void IntroScene::StartRequestPermission(std::function<void()> onSuccess) {
  SetActive(_AccessRightPopUp, false);
  SetActive(_AOSPopUp, false);
  StartCoroutine(RequestPermissionRoutine(std::move(onSuccess)));
}

// NativeUtility bounds the phone's answer: none within its time-out counts as refused.
Engine::Routine IntroScene::RequestPermissionRoutine(std::function<void()> onSuccess) {
  // Reset before the request, since an answer given during the call would otherwise be overwritten
  // and the wait below would never end.
  _permissionGranted = -1;
  Engine::Ref<IntroScene> self(this);
  NativeUtility::RequestPermissions([self](bool granted) {
    if (self) self->_permissionGranted = granted ? 1 : 0;
  });
  auto answered = Engine::WaitWhile([this] { return _permissionGranted.load() == -1; });
  co_await answered;
  // Runs after a refusal too: the answer is only recorded in _permissionGranted and does not hold
  // up the start.
  if (onSuccess) onSuccess();
  // Stored whatever the answer; StartRoutine then skips the questions.
  Engine::PlayerPrefs::SetString(kPermissionKey, "TRUE");
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[IntroScene] " + saved.ToString());
}

// ---- network test and the main routine ----------------------------------------------------------

void IntroScene::CheckNetwork() {
  if (LoadingUI* loading = LoadingUI::Instance()) loading->ShowIntroLoadingAni();
  if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable)
    StartMainRoutine();
  else
    ShowNetworkErrorPopup();
}

void IntroScene::StartMainRoutine() { StartCoroutine(MainRoutine()); }

// Has two waits of at most 10 s each, so push can delay the start by about 20 s. A time-out only
// logs a warning and lets MainRoutine go on.
Engine::Routine IntroScene::StartCloudServices() {
  CloudServicesManager* cloud = CloudServicesManager::Instance();
  cloud->Initialize();
  Engine::Task<bool> started = cloud->WaitForStart(kCloudStartTimeoutSeconds);
  co_await AwaitTask(started);
  if (!started.Result()) {
    Engine::Debug::LogWarning("[IntroScene] the push services did not start; going on without push");
    co_return;
  }
  // A token already held spares the second wait.
  if (cloud->HasToken()) co_return;
  cloud->GetFCMToken();
  Engine::Task<bool> token = cloud->WaitForToken(kPushTokenTimeoutSeconds);
  co_await AwaitTask(token);
  if (!token.Result()) Engine::Debug::LogWarning("[IntroScene] no push token came; going on without one");
}

Engine::Routine IntroScene::MainRoutine() {
  co_await StartCloudServices();
  co_await ResourceManager::Instance()->AssignNewestResourceVersionRoutine();
  if (!IsNewestVerison()) ShowVersionErrorPopup();
  // Tested after all the waits, so it catches the update popup just shown as well as a dead end
  // entered while this routine was suspended.
  if (_mustQuit) co_return;
  DestroyAvatars();
  SceneChangeManager::Instance()->StartLoadScene(kLobbySceneName, /*showLoadingUI=*/false, /*isAsyncLoad=*/false, {});
}

void IntroScene::DestroyAvatars() {
  for (Avatar* avatar : Engine::FindObjectsOfType<Avatar>(true)) Engine::Destroy(avatar->gameObject());
}

// ---- dead ends ------------------------------------------------------------------------------------

void IntroScene::ShowNetworkErrorPopup() {
  // MainRoutine reads this flag before it loads the lobby; once set, this controller never clears
  // it.
  _mustQuit = true;
  SetActive(_networkErrorPopUp, true);
}

void IntroScene::ShowVersionErrorPopup() {
  _mustQuit = true;
  SetActive(_versionErrorPopUp, true);
}

void IntroScene::OnClickedReloadSceneFromNetworkErrorPopup() {
  // The reload builds a new controller, whose flag starts false.
  _mustQuit = true;
  SetActive(_networkErrorPopUp, false);
  ChangeSceneHelper::CleanupObjectsAndChangeScene(kSceneName);
}

void IntroScene::OnClickUpdateBtn() { Engine::NativeActivity::openURL(_storePageUrl); }

// An unset popup is skipped, so the sequence does not depend on each one being wired.
void IntroScene::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace Plimora
