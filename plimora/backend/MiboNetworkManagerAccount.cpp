// The account operations of the awaitable client: sign-in and sign-up (ordinary and school
// accounts), the public keys passwords travel under, the availability checks, the phone validation
// and the token refresh.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ProtectedFieldException.h"
#include "plimora/backend/ProtectedFields.h"
#include "plimora/core/Utility.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// The two account type codes decide in SignInV3 which identifier is encrypted: 7701 selects the
// phone number, 7702 the account name.
constexpr std::string_view kPhoneAccount = "7701";
constexpr std::string_view kIdAccount = "7702";

}  // namespace

// Reads the number from userData at the moment of the call, so the field names whoever is signed
// in then. Refresh puts it first in its form.
QueryField MiboNetworkManager::OwnSeqNo() const { return {"userSeqNo", std::to_string(userData.userSeqNo())}; }

// Gets the key pair record (key text and uuid) that the password-carrying operations need before
// they build their form. On return publicKeyText is known to be present, which is why callers
// dereference it without a check.
Engine::Task<ResGetPublicKeyForIdSignUp> MiboNetworkManager::FetchPublicKey(UsageCodes usage,
                                                                            std::string_view operation) {
  // Copies the name before the first suspension, so the error text does not depend on the viewed
  // characters outliving the co_await.
  const std::string name(operation);
  // An empty callback is passed on purpose of the contract: a failed key fetch reaches the caller
  // as an exception and never through the caller's own onError.
  std::optional<ResGetPublicKeyForIdSignUp> key =
      co_await GetPublicKeyForIdSignUp(static_cast<std::int32_t>(usage), OnErrorAction{});
  // Two cases end here, no result at all and a result without key text. The throw happens before
  // the calling operation has posted anything, so no request goes out with an unencrypted
  // password.
  if (!key || !key->publicKeyText) throw ProtectedFieldException(name + ": no public key to encrypt under");
  co_return std::move(*key);
}

// Counterpart of FetchPublicKey for keys handed out per phone number, which are bare text without
// a uuid. An absent number is turned into an empty string before GetPublicKey encrypts it.
Engine::Task<std::string> MiboNetworkManager::FetchPhoneKey(OptionalText phoneNo, std::string_view operation) {
  const std::string name(operation);
  std::optional<std::string> key = co_await GetPublicKey(phoneNo.value_or(std::string()), OnErrorAction{});
  if (!key) throw ProtectedFieldException(name + ": no public key to encrypt under");
  co_return std::move(*key);
}

// The answer has three states: "Y" yields true, "N" yields false, and a refusal by the server
// yields no value. Callers must not read the empty case as "not a duplicate".
Awaitable<bool> MiboNetworkManager::DuplicateNicknameYn(std::string nickname, OnErrorAction onError) {
  // Fields go in a named local: g++ 12 cannot keep a braced list alive across co_await.
  QueryParameters fields{{"nickname", std::move(nickname)}};
  co_return co_await Endpoint::YesNo(Path(NetworkAPI::DuplicateNicknameYn), std::move(fields), userData.accessToken(),
                                     std::move(onError), Refusal::Absorb);
}

Awaitable<bool> MiboNetworkManager::DuplicateAccountYn(std::string account, OnErrorAction onError) {
  // The account name is encrypted before it enters the form. The operation name goes along as the
  // second argument, as with the other ProtectedFields calls here.
  QueryParameters fields{{"account", ProtectedFields::Aes(account, "DuplicateAccountYn"), true}};
  co_return co_await Endpoint::YesNo(Path(NetworkAPI::DuplicateAccountYn), std::move(fields), userData.accessToken(),
                                     std::move(onError), Refusal::Absorb);
}

// The form describes the device as well as the phone number. The constant used below lacks the V2
// suffix, yet the path it stands for is Account/DuplicatePhoneNoYnV2.
Awaitable<bool> MiboNetworkManager::DuplicatePhoneNoYnV2(std::string phoneNo, OnErrorWithException onError) {
  Utility::DeviceInfo device = Utility::GetDeviceInfo();
  QueryParameters fields{{"phoneNo", ProtectedFields::Aes(phoneNo, "DuplicatePhoneNoYnV2"), true},
                         {"deviceName", device.deviceName},
                         {"deviceTypeCode", device.deviceTypeCode},
                         {"deviceVersionName", device.deviceVersionName}};
  co_return co_await Endpoint::YesNo(Path(NetworkAPI::DuplicatePhoneNoYn), std::move(fields), userData.accessToken(),
                                     std::move(onError), Refusal::Absorb);
}

// Unlike the three duplicate checks it passes Refusal::PassOn, so a server refusal such as code
// 10102 leaves the await as a NetworkException instead of an empty result.
Awaitable<bool> MiboNetworkManager::GetAccountPhoneNoYn(std::string account, OnErrorWithException onError) {
  QueryParameters fields{{"account", ProtectedFields::Aes(account, "GetAccountPhoneNoYn"), true}};
  std::optional<ResGetAccountPhoneNoYn> answer = co_await Endpoint::Result<ResGetAccountPhoneNoYn>(
      Path(NetworkAPI::GetAccountPhoneNoYn), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::PassOn);
  // Keeps "no result" apart from "no phone number": the first stays empty, the second becomes
  // false in the next line.
  if (!answer) co_return std::nullopt;
  co_return PlimoraDataBaseExtension::StringToBool(answer->accountPhoneNoYn, false);
}

// The two phone-validation calls judge only the envelope, so beyond the transport's own reports
// nothing is left for their error callback; a callback that rethrows ends the await.
Engine::Task<bool> MiboNetworkManager::SendPhoneValidationNo(std::string phoneNo, std::string smsSendTypeCode,
                                                             OnErrorWithException onError) {
  // The number is encrypted while smsSendTypeCode goes as given. std::nullopt replaces the access
  // token in the call below, so no signed-in user is needed.
  QueryParameters fields{{"phoneNo", ProtectedFields::Aes(phoneNo, "SendPhoneValidationNo"), true},
                         {"smsSendTypeCode", std::move(smsSendTypeCode)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SendPhoneValidationNo), std::move(fields), std::nullopt,
                                        std::move(onError), Refusal::Absorb);
}

// Returns true when the server accepts the number and code together. A refusal is absorbed into
// false, so a caller cannot tell from the bool why the check failed.
Engine::Task<bool> MiboNetworkManager::GetPhoneValidationResult(std::string phoneNo, std::string validationNo,
                                                                OnErrorWithException onError) {
  QueryParameters fields{{"phoneNo", ProtectedFields::Aes(phoneNo, "GetPhoneValidationResult"), true},
                         {"validationNo", std::move(validationNo), true}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::GetPhoneValidationResult), std::move(fields), std::nullopt,
                                        std::move(onError), Refusal::Absorb);
}

// Yields the key as plain text and passes no access token, so it can run before sign-in. The
// number itself is already AES-encrypted on this request.
Awaitable<std::string> MiboNetworkManager::GetPublicKey(std::string phoneNo, OnErrorAction onError) {
  QueryParameters fields{{"phoneNo", ProtectedFields::Aes(phoneNo, "GetPublicKey"), true}};
  co_return co_await Endpoint::Result<std::string>(Path(NetworkAPI::GetPublicKey), std::move(fields), std::nullopt,
                                                   std::move(onError), Refusal::Absorb);
}

// Same kind of plain-text key as GetPublicKey, but chosen by a usage code and requested with the
// access token. The code is posted as decimal text, 4304 as "4304".
Awaitable<std::string> MiboNetworkManager::GetPublicKeyByUsage(std::int32_t usageCode, OnErrorAction onError) {
  QueryParameters fields{{"usageCode", std::to_string(usageCode)}};
  co_return co_await Endpoint::Result<std::string>(Path(NetworkAPI::GetPublicKeyByUsage), std::move(fields),
                                                   userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The uuid in the result belongs to the key text. The sign-in and sign-up operations post it next
// to what they encrypted, which tells the server which key was used.
Awaitable<ResGetPublicKeyForIdSignUp> MiboNetworkManager::GetPublicKeyForIdSignUp(std::int32_t usageCode,
                                                                                  OnErrorAction onError) {
  QueryParameters fields{{"usageCode", std::to_string(usageCode)}};
  co_return co_await Endpoint::Result<ResGetPublicKeyForIdSignUp>(
      Path(NetworkAPI::GetPublicKeyForIdSignUp), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
}

// Runs in a fixed order: fetch the key, encrypt, post, then store the session. A missing key
// throws before the post and a refusal throws after it; in both cases userData keeps the previous
// user.
Awaitable<ResSignIn> MiboNetworkManager::SignInV3(ReqSignIn request, OnErrorWithException onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::SignIn, "SignInV3");
  std::string password = ProtectedFields::Rsa(request.password, *key.publicKeyText, "SignInV3");
  // Both identifiers start empty and at most one is filled. With type 7702 the account is
  // encrypted and phoneNo stays an empty string; a code that is neither constant leaves both
  // empty.
  std::string phoneNo;
  std::string account;
  if (request.userAccountTypeCode == kPhoneAccount) {
    phoneNo = ProtectedFields::Aes(request.phoneNo, "SignInV3");
  } else if (request.userAccountTypeCode == kIdAccount) {
    account = ProtectedFields::Aes(request.account, "SignInV3");
  }
  // The uuid is the one that came with the key, not something from the request. It must come from
  // the same fetch as the key that encrypted the password.
  QueryParameters fields{{"password", std::move(password), true},
                         {"uuid", key.uuid},
                         {"userAccountTypeCode", request.userAccountTypeCode},
                         {"phoneNo", std::move(phoneNo), true},
                         {"account", std::move(account), true},
                         {"deviceName", request.deviceName},
                         {"deviceTypeCode", request.deviceTypeCode},
                         {"deviceVersionName", request.deviceVersionName},
                         {"appVersionNo", request.appVersionNo},
                         {"appVersionCode", request.appVersionCode}};
  // PassOn makes a refusal leave this co_await as an exception, so the line that stores the
  // session is not reached.
  std::optional<ResSignIn> signIn = co_await Endpoint::Result<ResSignIn>(
      Path(NetworkAPI::SignInV3), std::move(fields), std::nullopt, std::move(onError), Refusal::PassOn);
  // Stores the user and tokens before the result is returned, so calls the caller makes next
  // already carry the new access token. An empty result changes nothing.
  if (signIn) userData.SetSignInV2Info(*signIn);
  co_return signIn;
}

// School variant of SignInV3. It asks for an IdSign key, and there is no account type to branch
// on.
Awaitable<ResSignIn> MiboNetworkManager::SignInForEdu(ReqSignInForEdu request, OnErrorWithException onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::IdSign, "SignInForEdu");
  // Here the account name is RSA-encrypted too, under the same key as the password, where SignInV3
  // uses AES for it. One uuid therefore covers both fields.
  std::string userAccount = ProtectedFields::Rsa(request.userAccount, *key.publicKeyText, "SignInForEdu");
  std::string password = ProtectedFields::Rsa(request.password, *key.publicKeyText, "SignInForEdu");
  QueryParameters fields{{"uuid", key.uuid},
                         {"userAccount", std::move(userAccount), true},
                         {"password", std::move(password), true},
                         {"deviceName", request.deviceName},
                         {"deviceTypeCode", request.deviceTypeCode},
                         {"deviceVersionName", request.deviceVersionName}};
  std::optional<ResSignIn> signIn = co_await Endpoint::Result<ResSignIn>(
      Path(NetworkAPI::SignInForEdu), std::move(fields), std::nullopt, std::move(onError), Refusal::PassOn);
  // The school session goes into the same userData as an ordinary one, replacing the user that was
  // there.
  if (signIn) userData.SetSignInV2Info(*signIn);
  co_return signIn;
}

// Registers an account without signing it in: userData is not written, and a caller who wants a
// session has to sign in afterwards. A refusal gives false, while a missing key throws
// ProtectedFieldException.
Engine::Task<bool> MiboNetworkManager::SignUpV3(ReqSignUp request, OnErrorAction onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::SignUp, "SignUpV3");
  const char* op = "SignUpV3";
  // The server's order, not the record's: the uuid follows the account type, the device type code
  // comes before the device name.
  QueryParameters fields{{"password", ProtectedFields::Rsa(request.password, *key.publicKeyText, op), true},
                         {"nickname", request.nickname},
                         {"userHomeTypeCode", request.userHomeTypeCode},
                         {"userTypeCode", request.userTypeCode},
                         {"userStatusCode", request.userStatusCode},
                         {"fcmToken", request.fcmToken, true},
                         {"termsYn", request.termsYn},
                         {"personalInfoYn", request.personalInfoYn},
                         {"marketingYn", request.marketingYn},
                         {"userAccountTypeCode", request.userAccountTypeCode},
                         {"uuid", key.uuid},
                         {"phoneNo", ProtectedFields::Aes(request.phoneNo, op), true},
                         {"account", ProtectedFields::Aes(request.account, op), true},
                         {"userMarketingInfoYn", request.userMarketingInfoYn},
                         {"userAppNo", request.userAppNo},
                         {"userDeputyName", ProtectedFields::Aes(request.userDeputyName, op), true},
                         {"userDeputyPhoneNo", ProtectedFields::Aes(request.userDeputyPhoneNo, op), true},
                         {"userDeputyGenderCode", request.userDeputyGenderCode},
                         {"userDeputyBirthDate", ProtectedFields::Aes(request.userDeputyBirthDate, op), true},
                         {"deviceTypeCode", request.deviceTypeCode},
                         {"deviceName", request.deviceName},
                         {"deviceVersionName", request.deviceVersionName},
                         {"validationNo", request.validationNo, true},
                         {"userSchoolId", request.userSchoolId},
                         {"userSchoolRoleCode", request.userSchoolRoleCode}};
  // The recommender is appended after the 25 listed fields, so it is the 26th when present.
  // Testing it first avoids dereferencing an empty optional; 57 is posted as "57".
  if (request.recommendUserSeqNo)
    fields.emplace_back("recommendUserSeqNo", std::to_string(*request.recommendUserSeqNo));
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SignUpV3), std::move(fields), std::nullopt,
                                        std::move(onError), Refusal::Absorb);
}

// Like SignInForEdu it takes an IdSign key and encrypts account and password with RSA under it.
// Fields need no AES here, since the form carries no phone number or deputy data.
Engine::Task<bool> MiboNetworkManager::SignUpForEdu(ReqSignUpForEdu request, OnErrorAction onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::IdSign, "SignUpForEdu");
  const char* op = "SignUpForEdu";
  std::string userAccount = ProtectedFields::Rsa(request.userAccount, *key.publicKeyText, op);
  std::string password = ProtectedFields::Rsa(request.password, *key.publicKeyText, op);
  // The uuid leads this form, whereas SignUpV3 places it after the account type. The tests compare
  // field order, so moving an entry makes them fail.
  QueryParameters fields{{"uuid", key.uuid},
                         {"userAccount", std::move(userAccount), true},
                         {"password", std::move(password), true},
                         {"nickname", request.nickname},
                         {"termsYn", request.termsYn},
                         {"personalInfoYn", request.personalInfoYn},
                         {"userMarketingInfoYn", request.userMarketingInfoYn},
                         {"marketingYn", request.marketingYn},
                         {"userAppNo", request.userAppNo},
                         {"deviceName", request.deviceName},
                         {"deviceTypeCode", request.deviceTypeCode},
                         {"deviceVersionName", request.deviceVersionName},
                         {"userSchoolId", request.userSchoolId},
                         {"userSchoolRoleCode", request.userSchoolRoleCode}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SignUpForEdu), std::move(fields), std::nullopt,
                                        std::move(onError), Refusal::Absorb);
}

// Trades the stored refresh token for a new set of tokens and writes them back to userData. The
// result is also returned, but callers need not store anything themselves.
Awaitable<ResRefresh> MiboNetworkManager::Refresh(OnErrorAction onError) {
  // Without a signed-in user nothing is sent and onError is not called; the caller just receives
  // an empty result.
  if (!userData.IsSignIn()) co_return std::nullopt;
  QueryParameters fields{OwnSeqNo(), {"refreshToken", userData.refreshToken()}};
  std::optional<ResRefresh> tokens = co_await Endpoint::Result<ResRefresh>(
      Path(NetworkAPI::Refresh), std::move(fields), userData.accessToken(), std::move(onError), Refusal::Absorb);
  // Leaves before the setters, so a refused refresh keeps the old tokens in place.
  if (!tokens) co_return std::nullopt;
  // All four values are replaced together. One that the reply leaves out is stored as an empty
  // string, so the old value does not survive beside the new ones.
  userData.SetAccessToken(tokens->accessToken.value_or(std::string()));
  userData.SetRefreshToken(tokens->refreshToken.value_or(std::string()));
  userData.SetAccessTokenExpireAt(tokens->accessTokenExpireAt.value_or(std::string()));
  userData.SetRefreshTokenExpireAt(tokens->refreshTokenExpireAt.value_or(std::string()));
  co_return tokens;
}

}  // namespace Plimora::Network
