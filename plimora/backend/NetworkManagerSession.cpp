// The part of the sign-in state the callback core relies on: the mirror copied from the awaitable
// client's session record, the logout that the error codes start, and the periodic token check.
// The full sign-in state (account data fetch, stored entries, fade and scene change of logout, the
// refresh itself) builds on these.
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {

void NetworkManager::OnSuccessSigninFromSignIn() {
  const UserData& user = MiboNetworkManager::Instance().GetUserData();
  if (!user.IsSignIn()) {
    Engine::Debug::LogError("[NetworkManager] OnSuccessSigninFromSignIn without a session record");
    return;
  }
  _accessToken = user.accessToken().value_or("");
  _refreshToken = user.refreshToken().value_or("");
  _accessTokenExpireAt = user.accessTokenExpireAt().value_or("");
  _refreshTokenExpireAt = user.refreshTokenExpireAt().value_or("");
  _userSeqNo = std::to_string(user.userSeqNo());
  _userNickname = user.nickname().value_or("");
  _userTutorialCompleteYn = user.userTutorialCompleteYn();
  OnSigninEvent.Invoke();
}

void NetworkManager::ClearSessionMirror() {
  _accessToken.clear();
  _refreshToken.clear();
  _userSeqNo.clear();
  _userNickname.clear();
  _accessTokenExpireAt.clear();
  _refreshTokenExpireAt.clear();
}

void NetworkManager::SignOutAndRevoke(std::function<void()> onSuccessLogout) {
  OnSuccess done;
  if (onSuccessLogout) done = [onSuccessLogout](const Engine::JsonValue&) { onSuccessLogout(); };
  Post("Account/SignOutAndRevoke", {}, std::move(done), {}, true, true);
}

Engine::Routine NetworkManager::LogOutRoutine(std::function<void()> onSuccessLogout) {
  // The revoke request is built now, while the token is still held.
  SignOutAndRevoke(std::move(onSuccessLogout));
  ClearSessionMirror();
  MiboNetworkManager::Instance().GetUserData().ClearSignInV2Info();
  OnLogoutEvent.Invoke();
  co_return;
}

Engine::Task<> NetworkManager::MaybeRefreshAccessToken() {
  if (Engine::Debug::DetailedTraces()) Engine::Debug::Trace("[NetworkManager] token check");
  co_return;
}

}  // namespace Plimora::Network
