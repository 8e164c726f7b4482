// Leaving the session: logout with its fade, the revoke and the clean-up of everything stored, the
// sign-out that keeps it all for the next automatic sign-in, quitting, and the application's quit.
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/FrameTimeout.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/lobby/AuthHelper.h"

namespace Plimora::Network {
namespace {

constexpr const char* kStartScene = "MiboIntro";
constexpr int kStartSceneBuildIndex = 0;
constexpr double kFadeBoundSeconds = 3 * LoadingUI::kFadeSeconds;

}  // namespace

void NetworkManager::StartAscyLogOut(std::function<void()> onSuccessLogout) {
  StartCoroutine(LogOutRoutine(std::move(onSuccessLogout)));
}

// Several failures may ask for a logout at once (codes of requests in flight, a failed refresh and
// its popup): the first one runs, the others end here.
Engine::Routine NetworkManager::LogOutRoutine(std::function<void()> onSuccessLogout) {
  if (_loggingOut || !IsSignIn()) co_return;
  _loggingOut = true;
  LoadingUI* loading = LoadingUI::Instance();
  loading->FadeIn(kStartSceneBuildIndex, {});
  Engine::Ref<LoadingUI> fading(loading);
  // A fade that never reports (the canvas busy with another change) must not hold the logout.
  FrameTimeout bound(kFadeBoundSeconds);
  co_await Engine::WaitUntil([&] { return !fading || fading->IsFaded() || bound.Fired(); });
  _loggingOut = false;
  Logout(std::move(onSuccessLogout));
}

// The leave reports go while the mirror still names the user and holds the token; the codes are
// dropped at once so the clean-up change does not send them again for nobody.
void NetworkManager::LeaveAndClearUsage() {
  CreateUserSpaceOut(nullptr);
  CreateUserMenuOut(std::function<void()>());
  ClearCurrentSpaceCode();
  ClearCurrentMenuCode();
}

void NetworkManager::ClearSessionMirror() {
  _accessToken.clear();
  _refreshToken.clear();
  _userSeqNo.clear();
  _userNickname.clear();
  _accessTokenExpireAt.clear();
  _refreshTokenExpireAt.clear();
}

void NetworkManager::Logout(std::function<void()> onSuccessLogout) {
  if (!IsSignIn()) return;
  // Built now, so it still carries the current token.
  SignOutAndRevoke(std::move(onSuccessLogout));
  LeaveAndClearUsage();
  ClearSessionMirror();
  _currentGroundList.reset();
  _familyGroundData.reset();
  _myGroundList.reset();
  _myFamilyGroundData.reset();
  RemoveAuthInfo();
  MiboNetworkManager::Instance().GetUserData().ClearSignInV2Info();
  HomeJsonManager::ClearVectorFile();
  HomeJsonManager::ClearLocalTwinHomeFile();
  HomeJsonManager::ClearVisitedFiles();
  OnLogoutEvent.Invoke();
  ChangeSceneHelper::CleanupObjectsAndChangeScene(kStartScene);
}

void NetworkManager::Quit(std::function<void()> onSuccessLogout) {
  if (AuthHelper::GetShouldAutoAuth()) return SignOut(std::move(onSuccessLogout));
  Logout(std::move(onSuccessLogout));
}

void NetworkManager::SignOut(std::function<void()> onSuccessLogout) {
  Post("Account/SignOut", {}, NetworkManagerAdapters::SuccessNotifier(std::move(onSuccessLogout)), {}, true, true);
}

void NetworkManager::SignOutAndRevoke(std::function<void()> onSuccessLogout) {
  Post("Account/SignOutAndRevoke", {}, NetworkManagerAdapters::SuccessNotifier(std::move(onSuccessLogout)), {}, true,
       true);
}

void NetworkManager::RemoveAuthInfo() {
  for (const char* key : kStoredSignInPrefKeys) Engine::PlayerPrefs::DeleteKey(key);
  if (Engine::Status deleted = AuthHelper::DeleteKeyAuth(); !deleted.ok())
    Engine::Debug::LogError("[NetworkManager] stored credentials not deleted: " + deleted.ToString());
  Engine::PlayerPrefs::DeleteKey(AuthHelper::kShouldAutoSignInKey);
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[NetworkManager] preferences not saved: " + saved.ToString());
}

void NetworkManager::OnApplicationQuit() {
  if (!IsSignIn()) return;
  LeaveAndClearUsage();
  if (AuthHelper::GetShouldAutoAuth()) {
    SignOut({});
  } else {
    SignOutAndRevoke({});
  }
}

}  // namespace Plimora::Network
