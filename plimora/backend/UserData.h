// UserData: the session record of the signed-in user — the sign-in record exactly as the server
// sent it, with typed accessors for the user number, tokens and expiries, nickname, phone and
// account (kept as their AES texts, decrypted on demand), consents, recommender, tutorial flag,
// terms check and school. Signed in means a sign-in record is held; while signed out every getter
// gives 0, null or false and every setter into the record does nothing. Owned by
// MiboNetworkManager for the whole run; main thread only.
//
//   UserData& user = MiboNetworkManager::Instance().GetUserData();
//   if (user.IsSignIn()) request.SetRequestHeader("Authorization", "Bearer " + user.accessToken().value_or(""));
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/ProfileRecords.h"
#include "plimora/backend/ResSignIn.h"
#include "plimora/backend/SchoolInfo.h"
#include "plimora/lobby/UserAccountTypeCodes.h"

namespace Plimora::Network {

class UserData {
 public:
  const std::optional<ResSignIn>& signInInfo() const { return signInInfo_; }
  bool IsSignIn() const { return signInInfo_.has_value(); }
  void SetSignInV2Info(ResSignIn info) { signInInfo_ = std::move(info); }
  void ClearSignInV2Info() { signInInfo_.reset(); }

  std::int32_t userSeqNo() const;
  OptionalText accessToken() const;
  OptionalText refreshToken() const;
  OptionalText accessTokenExpireAt() const;
  OptionalText refreshTokenExpireAt() const;
  void SetAccessToken(std::string value);
  void SetRefreshToken(std::string value);
  void SetAccessTokenExpireAt(std::string value);
  void SetRefreshTokenExpireAt(std::string value);

  OptionalText nickname() const;
  void SetNickname(std::string value);
  // The AES text as the server sent it; an empty text reads as null.
  OptionalText phoneNo() const;
  void SetPhoneNo(std::string aesText);
  // Null when there is no phone number, and (with an error logged) when it does not decrypt.
  OptionalText DecryptedPhoneNo() const;
  OptionalText account() const;
  void SetAccount(std::string aesText);
  OptionalText DecrypytedAccount() const;

  // No value while signed out and for a code that is not a number.
  std::optional<UserAccountTypeCodes> UserAccountType() const;
  void SetUserAccountType(UserAccountTypeCodes type);

  // The record's flag when it holds one (an empty text reads as false), else the one kept here.
  bool userMarketingCollectYn() const;
  void SetUserMarketingCollectYn(bool value);
  bool userMarketingReceiveYn() const;
  void SetUserMarketingReceiveYn(bool value);

  std::int32_t recommendUserSeqNo() const;
  void SetRecommendUserSeqNo(std::int32_t value);
  // The recommender's nickname, asked of the server once and kept; null without a recommender or
  // when the lookup fails (a failure is not kept).
  Engine::Task<OptionalText> GetRecommendUserNickname();

  bool userTutorialCompleteYn() const;
  void SetUserTutorialCompleteYn(bool value);
  // True when any of the four agreements is null or empty.
  bool IsNeedUpdateTerms() const;
  // Makes the record's school when it has none, then copies all eight fields. Signed in only.
  void UpdateSchoolInfo(const SchoolInfo& school);
  // The role at the school, then the school when the answer carries one. Signed in only.
  void UpdateSchoolUserInfo(const ResSetUserToSchoolUser& answer);

  // The new-push flag of the record, as the server last sent it.
  void SetNewPushYn(OptionalText value);

 private:
  OptionalText Decrypt(const OptionalText& aesText, const char* what) const;

  std::optional<ResSignIn> signInInfo_;
  // Kept for when no sign-in record holds them; they survive a sign-out.
  bool _userMarketingCollectYn = false;
  bool _userMarketingReceiveYn = false;
  std::string _recommendUserNickname;
};

}  // namespace Plimora::Network
