// AuthHelper: the one sign-in service: sign-in by account type, id and password, sign-up with the
// user's town, twin home and farm, the token check that refreshes the tokens or signs in again
// before they expire, password change and reset, nickname and recommender. Its state lives in the
// session records of the two backend clients; the automatic sign-in choice lives in the preference
// store and the credentials of the last sign-in that worked in the secure credential store, AES-
// encrypted under the credential key text. Static; main thread only.
//
//   bool ok = co_await AuthHelper::SignInV3(id, password, UserAccountTypeCodes::ID);  // refusals throw
//   bool stillSignedIn = co_await AuthHelper::MaybeRefreshAccessToken();
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "plimora/lobby/ExpiryTime.h"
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
    UserAccountTypeCodes accountType = UserAccountTypeCodes::Phone;
  };

  // What a sign-up screen collects.
  struct SignUpInfo {
    std::string id;
    std::string password;
    std::string nickname;
    bool userMarketingReceive = false;
    bool userMarketingCollect = false;
    std::optional<std::string> userSchoolId;
    std::optional<std::string> userSchoolRoleCode;
    std::string userAccountTypeCode = "7702";
    std::optional<std::int32_t> recommenderUserSeq;
  };

  static bool IsSignIn();

  // True when the preference "ShouldAutoSignIn" holds "Y" (missing or anything else counts as "N").
  static bool GetShouldAutoAuth();
  static void SetShouldAutoAuth(bool value);
  // Stores "id:password:type" encrypted under the credential key text in the secure store.
  static Engine::Status SetKeyAuth(std::string_view id, std::string_view password, UserAccountTypeCodes type);
  // Null when nothing usable is stored (no entry, empty, not two or three parts); an error for an
  // entry that does not decrypt or names no account type. Two parts read as a phone account.
  static Engine::Result<std::optional<Credentials>> ReadKeyAuth();
  // The same with an error logged and read as nothing, for callers that only want the values.
  static std::optional<Credentials> GetKeyAuth();
  static Engine::Status DeleteKeyAuth();
  // The store itself, opened in the persistent data folder; an error when it cannot be opened.
  static Engine::Result<std::unique_ptr<Engine::SecureStore>> OpenCredentialStore();

  // On success stores the credentials, hands the session to the callback client and registers the
  // pet. False without a reply; a refused code (NetworkException) and a failed request end the await.
  static Engine::Task<bool> SignInV3(std::string id, std::string password, UserAccountTypeCodes type);
  // The same from the stored credentials; false at once when none are stored, an error for an
  // unreadable entry.
  static Engine::Task<bool> AutoSignIn();
  // Creates the account, signs in and creates the town, twin home and farm; false (logged) when any
  // step fails or the creations do not all answer within the request time-out.
  static Engine::Task<bool> SignUp(SignUpInfo signUpInfo);
  // True while the access token is valid or after a refresh or a new sign-in; false (with the
  // logout started) when those fail, and false at once for an unreadable expiry. A failed request
  // of the new sign-in ends the await with its error and logs nobody out.
  static Engine::Task<bool> MaybeRefreshAccessToken();
  static Engine::Task<bool> ChangePassword(std::string currentPassword, std::string newPassword);
  static Engine::Task<bool> ResetPassword(std::string phoneNo, std::string pin, std::string id,
                                          UserAccountTypeCodes userAccountType, std::string newPassword);
  static Engine::Task<bool> SetNickname(std::string nickname);
  // True when the server accepted the recommender, which the session record then holds; false
  // without a value (nothing is sent) or when the server refused.
  static Engine::Task<bool> RegistRecommender(std::optional<std::int32_t> recommenderUserSeq);
};

}  // namespace Plimora
