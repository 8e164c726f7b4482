// AccountService: the account side of the default profile — public keys, sign-up, sign-in with
// tokens, refresh, lobby info and the duplicate checks — over the users of users.json and those
// signed up since. Owned by the Profile; every method is thread-safe.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/ProfileSettings.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class AccountService {
public:
  AccountService(const ProfileSettings& settings, const FieldCipher& cipher, TokenBook& tokens, std::string publicKeyXml);

  Status Load(const Json& usersDocument, const std::string& where);

  Reply PublicKeyWithUuid(const RecordedRequest& request);
  Reply PublicKeyText(const RecordedRequest& request) const;
  Reply SignUp(const RecordedRequest& request);
  Reply SignIn(const RecordedRequest& request);
  Reply Refresh(const RecordedRequest& request);
  Reply LobbyInfo(const RecordedRequest& request) const;
  // The bearer's coin balance ("MCoin/GetMCoin") from its sign-in record, and its coin history
  // ("MCoin/UseMCoinList"): the profiles keep no spending, so every page is empty.
  Reply Coins(const RecordedRequest& request) const;
  Reply CoinHistory(const RecordedRequest& request) const;
  // Adds to (or, negative, takes from) a user's balance, as the backend does for a reward.
  void AddCoins(int userSeqNo, int coins);
  // Takes the coins when the user holds that many; false leaves the balance as it was.
  bool SpendCoins(int userSeqNo, int coins);
  void TEST_SetCoins(int userSeqNo, int coins);
  Reply DuplicateNickname(const RecordedRequest& request) const;
  Reply DuplicateAccount(const RecordedRequest& request) const;
  // The bearer's own account: the password, when the current one matches, and the nickname.
  Reply UpdatePassword(const RecordedRequest& request);
  Reply SetNickname(const RecordedRequest& request);
  // Keeps "9501" (own town) or "9502" (downtown) as the user's start space, which the next sign-in
  // and lobby info answer with.
  Reply SetUserStartSpace(const RecordedRequest& request);
  // What anyone may see of a user ("Account/GetUserInformation"); none for an unknown number.
  std::optional<Json> PublicInformation(int userSeqNo) const;
  std::vector<int> UserSeqNos() const;
  // A copy of a user's "userInfo" and "schoolInfo" as a sign-in answers them; none for an unknown user.
  std::optional<Json> SignInInfo(int userSeqNo) const;
  // Edits a user's sign-in record in place; false for an unknown user.
  bool EditSignIn(int userSeqNo, const std::function<void(Json& signIn)>& edit);
  // The user with this phone number, sent protected by the field cipher; none when it does not
  // decrypt or nobody has it.
  std::optional<int> UserWithPhone(const std::string& aesPhoneNo) const;
  std::optional<int> UserWithNickname(const std::string& nickname) const;
  // Where a sign-in reads the user's current family (the member service keeps families); without
  // it, or for a user without one, the profile's own number stands.
  void SetFamilyLookup(std::function<std::optional<int>(int userSeqNo)> familyOf) { familyOf_ = std::move(familyOf); }
  // Where a sign-in reads the user's pet (the pet service keeps pets); without one, the sign-in
  // record's own "petInfo" stands.
  void SetPetLookup(std::function<std::optional<Json>(int userSeqNo)> petOf) { petOf_ = std::move(petOf); }
  // Where a sign-in reads whether the user has unread pushes (the push service keeps them).
  void SetNewPushLookup(std::function<bool(int userSeqNo)> hasUnread) { hasUnread_ = std::move(hasUnread); }

  Reply Success(Json result = nullptr) const;
  // The payload's members beside the envelope's code and message, where a reader takes them so.
  Reply SuccessBeside(const Json& payload) const;
  Reply Refused(int code, std::string message) const;
  Reply InvalidToken() const;
  int InvalidRequestCode() const { return settings_.codes.invalidRequest; }

private:
  struct User {
    std::string account;
    std::string phoneNo;
    std::string password;
    Json signIn;  // the sign-in record without its tokens
  };
  struct Credentials {
    std::string accountType;
    std::string account;
    std::string phoneNo;
    std::string password;
  };

  std::optional<Credentials> ReadCredentials(const RecordedRequest& request, std::string& fault);
  Json SignInRecord(const User& user, const TokenPair& tokens) const;
  const User* FindLocked(const std::string& accountType, const std::string& account, const std::string& phoneNo) const;
  static int SeqNoOf(const User& user);
  User* BearerLocked(const RecordedRequest& request);

  const ProfileSettings& settings_;
  const FieldCipher& cipher_;
  TokenBook& tokens_;
  const std::string publicKeyXml_;

  mutable std::mutex mutex_;
  Json newUser_;
  int nextUserSeqNo_ = 1;
  std::map<int, User> users_;
  std::function<std::optional<int>(int)> familyOf_;
  std::function<std::optional<Json>(int)> petOf_;
  std::function<bool(int)> hasUnread_;
  std::set<std::string, std::less<>> issuedUuids_;
};

}  // namespace Plimora::Dev
