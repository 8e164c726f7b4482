// AuthHelper: the sign-in service's side of the session: the automatic sign-in flag, the stored
// sign-in credentials (kept only in the secure credential store, AES-encrypted under the credential
// key text), sign-in with the hand-over to the callback client, and the token check that refreshes
// the tokens or signs in again before they expire. So far only what the backend clients use; the
// sign-in screens come with the lobby's own work. Static; main thread only.
//
//   bool ok = co_await AuthHelper::SignInV3(request);          // stores the credentials on success
//   bool stillSignedIn = co_await AuthHelper::MaybeRefreshAccessToken();
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "plimora/backend/AccountRecords.h"
#include "plimora/lobby/UserAccountTypeCodes.h"

namespace Engine {
class SecureStore;
}

namespace Plimora {

class AuthHelper {
 public:
  static constexpr std::string_view kShouldAutoSignInKey = "ShouldAutoSignIn";
  // The one secure-store entry of the stored credentials.
  static constexpr std::string_view kCredentialsKey = "symbol";
  // A token counts as expired this long before its expiry time.
  static constexpr std::chrono::minutes kExpiryMargin{1};

  // The stored credentials: account id (the phone number for phone accounts), password, account type.
  struct Credentials {
    std::string id;
    std::string password;
    std::string accountType;  // "Phone" or "ID"
  };

  // True when the preference "ShouldAutoSignIn" holds "Y" (missing counts as "N").
  static bool GetShouldAutoAuth();
  // Stores "id:password:type" encrypted under the credential key text in the secure store.
  static Engine::Status SetKeyAuth(std::string_view id, std::string_view password, UserAccountTypeCodes type);
  // The stored text, decrypted; null when none is stored or it cannot be read (logged).
  static std::optional<std::string> GetKeyAuthText();
  // The stored text split: id before the first ":", type after the last, the password between (so
  // a password may hold ":"); null when nothing readable is stored.
  static std::optional<Credentials> GetKeyAuth();
  static Engine::Status DeleteKeyAuth();
  // The store itself, opened in the persistent data folder; an error when it cannot be opened.
  static Engine::Result<std::unique_ptr<Engine::SecureStore>> OpenCredentialStore();

  // Signs in on the awaitable client; on success stores the credentials and hands the session to
  // the callback client. False when the sign-in failed or was refused.
  static Engine::Task<bool> SignInV3(Network::ReqSignIn request);
  // The same from the stored credentials; false when none are stored.
  static Engine::Task<bool> SignInFromStoredCredentials();
  // True while the access token is valid or after a refresh or a new sign-in; false (with the
  // callback client's logout started) when those fail, and false at once for an unreadable expiry.
  static Engine::Task<bool> MaybeRefreshAccessToken();
};

}  // namespace Plimora
