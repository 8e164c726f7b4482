/*
 * Gives access to the signed-in user's data through the sign-in record, signInInfo_. Without that
 * record the getters fall back to nothing, 0 or false, and the setters change nothing; the two
 * marketing flags differ, as they also have a member of their own. Phone number and account id are
 * held encrypted and decrypted on request. One value, the recommending user's nickname, is fetched
 * from the server and then kept.
 */
#include "plimora/backend/UserData.h"

#include <charconv>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

// Makes an empty text count as no value, so that Decrypt is not run on it and logs no error for a
// user who simply has no phone number or account id.
OptionalText NullIfEmpty(const OptionalText& text) { return text && !text->empty() ? text : std::nullopt; }

bool IsNullOrEmpty(const OptionalText& text) { return !text || text->empty(); }

}  // namespace

// A result of 0 means that there is no sign-in record, or that the record itself holds 0.
std::int32_t UserData::userSeqNo() const { return signInInfo_ ? signInInfo_->userInfo.userSeqNo : 0; }

OptionalText UserData::accessToken() const { return signInInfo_ ? signInInfo_->authInfo.accessToken : std::nullopt; }
OptionalText UserData::refreshToken() const { return signInInfo_ ? signInInfo_->authInfo.refreshToken : std::nullopt; }
OptionalText UserData::accessTokenExpireAt() const {
  return signInInfo_ ? signInInfo_->authInfo.accessTokenExpireAt : std::nullopt;
}
OptionalText UserData::refreshTokenExpireAt() const {
  return signInInfo_ ? signInInfo_->authInfo.refreshTokenExpireAt : std::nullopt;
}

// Without a sign-in record the value is dropped, not kept for a later sign-in, so the record has
// to be in place before the tokens are set.
void UserData::SetAccessToken(std::string value) {
  if (signInInfo_) signInInfo_->authInfo.accessToken = std::move(value);
}
void UserData::SetRefreshToken(std::string value) {
  if (signInInfo_) signInInfo_->authInfo.refreshToken = std::move(value);
}
void UserData::SetAccessTokenExpireAt(std::string value) {
  if (signInInfo_) signInInfo_->authInfo.accessTokenExpireAt = std::move(value);
}
void UserData::SetRefreshTokenExpireAt(std::string value) {
  if (signInInfo_) signInInfo_->authInfo.refreshTokenExpireAt = std::move(value);
}

OptionalText UserData::nickname() const { return signInInfo_ ? signInInfo_->userInfo.nickname : std::nullopt; }
void UserData::SetNickname(std::string value) {
  if (signInInfo_) signInInfo_->userInfo.nickname = std::move(value);
}

OptionalText UserData::phoneNo() const { return signInInfo_ ? NullIfEmpty(signInInfo_->userInfo.phoneNo) : std::nullopt; }
// Expects text that is already encrypted: it is stored as it comes, and DecryptedPhoneNo later
// runs the decryption on it. SetAccount works the same way.
void UserData::SetPhoneNo(std::string aesText) {
  if (signInInfo_) signInInfo_->userInfo.phoneNo = std::move(aesText);
}
OptionalText UserData::DecryptedPhoneNo() const { return Decrypt(phoneNo(), "phone number"); }

OptionalText UserData::account() const { return signInInfo_ ? NullIfEmpty(signInInfo_->userInfo.account) : std::nullopt; }
void UserData::SetAccount(std::string aesText) {
  if (signInInfo_) signInInfo_->userInfo.account = std::move(aesText);
}
OptionalText UserData::DecrypytedAccount() const { return Decrypt(account(), "account id"); }

// Nothing comes back both for a missing text and for one that fails to decrypt; the log entry is
// what tells the two apart. `what` serves as the label in that entry.
OptionalText UserData::Decrypt(const OptionalText& aesText, const char* what) const {
  if (!aesText) return std::nullopt;
  Engine::Result<std::string> clear = StringUtility::AesDecrypt(*aesText, StringUtility::DEFAULT_AES_KEY());
  if (!clear) {
    // The status names the fault, never the stored text.
    Engine::Debug::LogError(std::string("[UserData] the stored ") + what + " does not decrypt: " + clear.status().ToString());
    return std::nullopt;
  }
  return std::move(*clear);
}

std::optional<UserAccountTypeCodes> UserData::UserAccountType() const {
  if (!signInInfo_ || !signInInfo_->userInfo.userAccountTypeCode) return std::nullopt;
  const std::string& code = *signInInfo_->userInfo.userAccountTypeCode;
  int value = 0;
  auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
  // The whole text has to be one number that fits an int: an empty text, "12x" or an overflowing
  // number gives nothing.
  if (error != std::errc() || end != code.data() + code.size()) return std::nullopt;
  // The number is not compared with the enumerators, so an unlisted code comes back as a value
  // without a name, and a switch over it needs a default.
  return static_cast<UserAccountTypeCodes>(value);
}

void UserData::SetUserAccountType(UserAccountTypeCodes type) {
  if (signInInfo_) signInInfo_->userInfo.userAccountTypeCode = std::to_string(static_cast<int>(type));
}

// A text in the sign-in record wins over the member, which answers when there is no record or the
// record has null there. Mind the names: this flag is userMarketingInfoYn in the record, while
// userMarketingReceiveYn reads userMarketingYn.
bool UserData::userMarketingCollectYn() const {
  if (signInInfo_ && signInInfo_->userInfo.userMarketingInfoYn)
    return PlimoraDataBaseExtension::StringToBool(signInInfo_->userInfo.userMarketingInfoYn, false);
  return _userMarketingCollectYn;
}

// Writes both places, so a choice made without a sign-in record is still returned until a record
// with its own text takes over.
void UserData::SetUserMarketingCollectYn(bool value) {
  if (signInInfo_) signInInfo_->userInfo.userMarketingInfoYn = PlimoraDataBaseExtension::BoolToString(value);
  _userMarketingCollectYn = value;
}

bool UserData::userMarketingReceiveYn() const {
  if (signInInfo_ && signInInfo_->userInfo.userMarketingYn)
    return PlimoraDataBaseExtension::StringToBool(signInInfo_->userInfo.userMarketingYn, false);
  return _userMarketingReceiveYn;
}

void UserData::SetUserMarketingReceiveYn(bool value) {
  if (signInInfo_) signInInfo_->userInfo.userMarketingYn = PlimoraDataBaseExtension::BoolToString(value);
  _userMarketingReceiveYn = value;
}

// An absent number and a stored 0 look the same here; GetRecommendUserNickname tells them apart by
// testing the optional itself.
std::int32_t UserData::recommendUserSeqNo() const {
  return signInInfo_ ? signInInfo_->userInfo.recommendUserSeqNo.value_or(0) : 0;
}

void UserData::SetRecommendUserSeqNo(std::int32_t value) {
  if (signInInfo_) signInInfo_->userInfo.recommendUserSeqNo = value;
}

// Asks the server once and then answers from _recommendUserNickname. A failed request stores
// nothing, and an empty nickname counts as not stored, so in both cases the next call asks again.
// The member is written after the wait, so this object must outlive the task.
Engine::Task<OptionalText> UserData::GetRecommendUserNickname() {
  if (!signInInfo_ || !signInInfo_->userInfo.recommendUserSeqNo) co_return std::nullopt;
  if (!_recommendUserNickname.empty()) co_return _recommendUserNickname;
  ReqGetUserInformation request;
  request.userSeqNo = *signInInfo_->userInfo.recommendUserSeqNo;
  std::optional<ResGetUserInformation> answer =
      co_await MiboNetworkManager::Instance().GetUserInformation(std::move(request), OnErrorAction{});
  if (!answer) co_return std::nullopt;
  _recommendUserNickname = answer->nickname.value_or(std::string());
  co_return answer->nickname;
}

// The record is tested first, so the flag is read only when there is one; without it the tutorial
// counts as not completed.
bool UserData::userTutorialCompleteYn() const {
  return signInInfo_ && PlimoraDataBaseExtension::StringToBool(signInInfo_->userInfo.userTutorialCompleteYn, false);
}

void UserData::SetUserTutorialCompleteYn(bool value) {
  if (signInInfo_) signInInfo_->userInfo.userTutorialCompleteYn = PlimoraDataBaseExtension::BoolToString(value);
}

// Asks whether an answer is missing, not whether it was yes: "N" counts as answered, while null or
// empty text in one of the four fields makes this true. Without a sign-in record there is nobody
// to ask, hence false.
bool UserData::IsNeedUpdateTerms() const {
  if (!signInInfo_) return false;
  const ResSignIn::UserInfo& u = signInInfo_->userInfo;
  return IsNullOrEmpty(u.userTermsYn) || IsNullOrEmpty(u.userPersonalInfoYn) || IsNullOrEmpty(u.userMarketingInfoYn) ||
         IsNullOrEmpty(u.userMarketingYn);
}

void UserData::UpdateSchoolInfo(const SchoolInfo& school) {
  if (!signInInfo_) return;
  signInInfo_->schoolInfo = school;
}

// The role fields are overwritten even when the answer has none, but the school is replaced only
// if the answer brings one, so an answer without it keeps the school already known.
void UserData::UpdateSchoolUserInfo(const ResSetUserToSchoolUser& answer) {
  if (!signInInfo_) return;
  signInInfo_->userInfo.userSchoolRoleCode = answer.userInfo.userSchoolRoleCode;
  signInInfo_->userInfo.userSchoolRoleCodeName = answer.userInfo.userSchoolRoleCodeName;
  if (answer.schoolInfo) UpdateSchoolInfo(*answer.schoolInfo);
}

// Takes an optional, so passing nothing resets the flag to null.
void UserData::SetNewPushYn(OptionalText value) {
  if (signInInfo_) signInInfo_->pushNoticeInfo.newPushYn = std::move(value);
}

}  // namespace Plimora::Network
