/*
 * Answers the account requests of the dev backend from one map of users, keyed by user number and
 * guarded by one mutex. Load fills the map from a document and keeps a template, from which SignUp
 * builds further users. Sign-up and sign-in go through ReadCredentials, which wants a uuid that
 * PublicKeyWithUuid handed out earlier; requests such as LobbyInfo and SetNickname find their user
 * through the bearer token instead. The mutex is not recursive: methods with Locked in their name
 * expect the caller to hold it, and a caller that holds it must not call a method that takes it.
 */
#include "apps/devbackend/AccountService.h"

#include <cstdio>
#include <cstdlib>
#include <openssl/rand.h>

namespace Plimora::Dev {
namespace {

constexpr const char* kPhoneAccount = "7701";
constexpr const char* kIdAccount = "7702";

// Members of patch replace those of base; objects on both sides merge member by member.
void MergeInto(Json& base, const Json& patch) {
  // Anything but a pair of objects is replaced whole, so a list in the patch takes the place of
  // the base's list and a null overwrites the value.
  if (!base.is_object() || !patch.is_object()) {
    base = patch;
    return;
  }
  // Indexing base adds a null member for a key it lacks, and the call below then replaces that
  // null with the patch's value.
  for (auto it = patch.begin(); it != patch.end(); ++it) MergeInto(base[it.key()], it.value());
}

std::string NewUuid() {
  unsigned char b[16];
  RAND_bytes(b, sizeof b);
  // RFC 4122 marks a random UUID with version 4 in the high half of byte 6 and binary 10 in the
  // top bits of byte 8: 0xAB becomes 0x4B in the first, 0xFF becomes 0xBF in the second.
  b[6] = (b[6] & 0x0F) | 0x40;
  b[8] = (b[8] & 0x3F) | 0x80;
  // Holds 32 hex digits, 4 hyphens and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2],
                b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

std::string FieldOr(const RecordedRequest& r, const char* name) { return r.Field(name).value_or(std::string()); }

}  // namespace

AccountService::AccountService(const ProfileSettings& settings, const FieldCipher& cipher, TokenBook& tokens, std::string publicKeyXml)
    : settings_(settings), cipher_(cipher), tokens_(tokens), publicKeyXml_(std::move(publicKeyXml)) {}

Status AccountService::Load(const Json& usersDocument, const std::string& where) {
  JsonFields f(usersDocument, where);
  int next = int(f.Integer("nextUserSeqNo"));
  Json newUser = f.Object("newUser");
  if (!f.Result()) return f.Result();
  if (!newUser.contains("userInfo") || !newUser["userInfo"].is_object())
    return Status::Error("\"newUser\" needs a \"userInfo\" object", where);
  const auto& list = usersDocument.find("users");
  if (list == usersDocument.end() || !list->is_array()) return Status::Error("\"users\" must be a list", where);
  std::lock_guard lock(mutex_);
  for (const Json& entry : *list) {
    JsonFields u(entry, where + " users");
    // Each user starts as a full copy of the template, so an entry's "signIn" needs to list only
    // what differs from it.
    User user{u.Text("account"), u.Text("phoneNo"), u.Text("password"), newUser};
    MergeInto(user.signIn, u.Object("signIn"));
    if (!u.Result()) return u.Result();
    // The merge may have put something else in place of the template's object, and SeqNoOf would
    // throw on it.
    if (!user.signIn["userInfo"].is_object()) return Status::Error("\"signIn\" \"userInfo\" must be an object", where);
    int seqNo = SeqNoOf(user);
    // A missing or non-integer number arrives here as 0 and is refused too. The upper bound keeps
    // new numbers free: with nextUserSeqNo 10, a listed user may have 9 but not 10, which goes to
    // the first sign-up.
    if (seqNo <= 0 || seqNo >= next) return Status::Error("userSeqNo must lie between 1 and nextUserSeqNo", where);
    users_[seqNo] = std::move(user);
  }
  // Moved only after the loop, because every entry copies the template.
  newUser_ = std::move(newUser);
  nextUserSeqNo_ = next;
  return Status::Ok();
}

Reply AccountService::PublicKeyWithUuid(const RecordedRequest& request) {
  // The field must be there as an integer, but its value has no influence on the reply.
  if (!request.IntField("usageCode")) return Refused(settings_.codes.invalidRequest, "usageCode is missing");
  std::string uuid = NewUuid();
  {
    std::lock_guard lock(mutex_);
    // Stored before the reply leaves, so that a client can use the uuid as soon as it reads it.
    issuedUuids_.insert(uuid);
  }
  return Success(Json{{"publicKeyText", publicKeyXml_}, {"uuid", uuid}});
}

Reply AccountService::PublicKeyText(const RecordedRequest&) const { return Success(publicKeyXml_); }

// Takes mutex_ itself, so the caller must not hold it. The caller must also pass an empty fault,
// because a non-empty one is what marks failure at the end.
std::optional<AccountService::Credentials> AccountService::ReadCredentials(const RecordedRequest& r, std::string& fault) {
  {
    std::lock_guard lock(mutex_);
    if (!issuedUuids_.count(FieldOr(r, "uuid"))) {
      fault = "uuid names no key this server issued";
      return std::nullopt;
    }
  }
  // The password comes under the RSA key, account and phone number under the shared AES key. The
  // mutex is already released, so decryption holds up no other request.
  auto password = cipher_.RsaDecrypt(FieldOr(r, "password"));
  auto account = cipher_.AesDecrypt(FieldOr(r, "account"));
  auto phoneNo = cipher_.AesDecrypt(FieldOr(r, "phoneNo"));
  if (!password || password->empty()) fault = "password does not decrypt under the issued key";
  else if (!account || !phoneNo) fault = "account or phoneNo does not decrypt under the shared key";
  if (!fault.empty()) return std::nullopt;
  return Credentials{FieldOr(r, "userAccountTypeCode"), *account, *phoneNo, *password};
}

Reply AccountService::SignUp(const RecordedRequest& request) {
  std::string fault;
  auto c = ReadCredentials(request, fault);
  if (!c) return Refused(settings_.codes.invalidRequest, fault);
  // The account type decides which identifier is mandatory: the phone number for kPhoneAccount,
  // the account for kIdAccount. Other types are refused.
  bool byPhone = c->accountType == kPhoneAccount;
  if ((!byPhone && c->accountType != kIdAccount) || (byPhone ? c->phoneNo : c->account).empty() ||
      FieldOr(request, "nickname").empty())
    return Refused(settings_.codes.invalidRequest, "userAccountTypeCode, its phoneNo or account, and nickname are required");
  // Held from the duplicate check to the insertion, so two sign-ups for the same account at the
  // same time can't both find it free.
  std::lock_guard lock(mutex_);
  if (FindLocked(c->accountType, c->account, c->phoneNo)) return Refused(settings_.codes.duplicateAccount, "account already exists");
  User user{c->account, c->phoneNo, c->password, newUser_};
  Json& info = user.signIn["userInfo"];
  info["userSeqNo"] = nextUserSeqNo_;
  info["nickname"] = FieldOr(request, "nickname");
  info["userTermsYn"] = FieldOr(request, "termsYn");
  info["userPersonalInfoYn"] = FieldOr(request, "personalInfoYn");
  info["userMarketingYn"] = FieldOr(request, "marketingYn");
  info["userMarketingInfoYn"] = FieldOr(request, "userMarketingInfoYn");
  info["userStatusCode"] = FieldOr(request, "userStatusCode");
  info["userAccountTypeCode"] = c->accountType;
  info["userSchoolRoleCode"] = FieldOr(request, "userSchoolRoleCode");
  auto recommender = request.IntField("recommendUserSeqNo");
  // An absent or unreadable recommender is kept as an explicit null, so the member is present
  // either way.
  info["recommendUserSeqNo"] = recommender ? Json(*recommender) : Json(nullptr);
  info["registrationDatetime"] = tokens_.Now();
  // The increment yields the old value: with the counter at 12, the user is stored under 12, the
  // number written into its record above, and the next sign-up gets 13.
  users_[nextUserSeqNo_++] = std::move(user);
  return Success();
}

Reply AccountService::SignIn(const RecordedRequest& request) {
  std::string fault;
  auto c = ReadCredentials(request, fault);
  if (!c) return Refused(settings_.codes.invalidRequest, fault);
  Json record;
  int seqNo = 0;
  {
    std::lock_guard lock(mutex_);
    const User* user = FindLocked(c->accountType, c->account, c->phoneNo);
    // An unknown account and a wrong password get the same reply, so the client can't tell which
    // it was.
    if (!user || user->password != c->password) return Refused(settings_.codes.signInFailed, "sign-in information does not match");
    seqNo = SeqNoOf(*user);
    // The record is a copy made under the lock, since user points into the map. The lookups below
    // change this copy and leave the stored record as it was.
    record = SignInRecord(*user, tokens_.Issue(seqNo));
  }
  // Asked outside the lock: the member service reads accounts while it holds its own.
  if (familyOf_)
    if (const std::optional<int> family = familyOf_(seqNo)) record["userInfo"]["familySeqNo"] = *family;
  if (petOf_)
    if (std::optional<Json> pet = petOf_(seqNo)) record["petInfo"] = std::move(*pet);
  // With no lookup set, the stored push notice stands. Otherwise the flag is written even when the
  // record had no such section.
  if (hasUnread_) record["pushNoticeInfo"]["newPushYn"] = hasUnread_(seqNo) ? "Y" : "N";
  return Success(std::move(record));
}

Reply AccountService::Refresh(const RecordedRequest& request) {
  auto seqNo = request.IntField("userSeqNo");
  // A missing user number ends in the same reply as a refresh token that the book turns down.
  auto pair = seqNo ? tokens_.Refresh(*seqNo, FieldOr(request, "refreshToken")) : std::nullopt;
  if (!pair) return InvalidToken();
  return Success(Json{{"userSeqNo", *seqNo},
                      {"accessToken", pair->accessToken},
                      {"accessTokenExpireAt", pair->accessTokenExpireAt},
                      {"refreshToken", pair->refreshToken},
                      {"refreshTokenExpireAt", pair->refreshTokenExpireAt},
                      {"now", pair->now}});
}

Reply AccountService::LobbyInfo(const RecordedRequest& request) const {
  auto seqNo = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  std::lock_guard lock(mutex_);
  // The end iterator stands for both a token without a user and a user number that is not in the
  // map, so one test covers both.
  auto it = seqNo ? users_.find(*seqNo) : users_.end();
  if (it == users_.end()) return InvalidToken();
  const Json& s = it->second.signIn;
  const Json& info = s.at("userInfo");
  // A member the record lacks is answered as null, and a whole section it lacks, in the loop
  // below, as an empty object.
  Json result{{"userInfo",
               {{"userTutorialCompleteYn", info.value("userTutorialCompleteYn", Json())},
                {"userStartSpaceCode", info.value("userStartSpaceCode", Json())},
                {"userStartSpaceCodeName", info.value("userStartSpaceCodeName", Json())}}}};
  for (const char* part : {"townInfo", "messageInfo", "friendInfo", "popupInfo", "pushNoticeInfo", "miboFeedInfo"})
    result[part] = s.value(part, Json::object());
  return Success(std::move(result));
}

Reply AccountService::Coins(const RecordedRequest& request) const {
  auto seqNo = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  std::lock_guard lock(mutex_);
  auto it = seqNo ? users_.find(*seqNo) : users_.end();
  if (it == users_.end()) return InvalidToken();
  const Json coins = it->second.signIn.value("mcoinInfo", Json::object());
  // The record calls the balance userMCoinCount, the reply userMCoin. A user with no coin section
  // has 0.
  return Success({{"userMCoin", coins.value("userMCoinCount", 0)},
                  {"userSeqNo", *seqNo},
                  {"lastUpdateDateTime", nullptr}});
}

void AccountService::AddCoins(int userSeqNo, int coins) {
  std::lock_guard lock(mutex_);
  auto it = users_.find(userSeqNo);
  if (it == users_.end()) return;
  Json& info = it->second.signIn["mcoinInfo"];
  // Indexing has just created a null if the section was missing, and value() throws on anything
  // that isn't an object.
  if (!info.is_object()) info = Json::object();
  info["userMCoinCount"] = info.value("userMCoinCount", 0) + coins;
}

void AccountService::TEST_SetCoins(int userSeqNo, int coins) {
  std::lock_guard lock(mutex_);
  auto it = users_.find(userSeqNo);
  if (it == users_.end()) return;
  Json& info = it->second.signIn["mcoinInfo"];
  if (!info.is_object()) info = Json::object();
  info["userMCoinCount"] = coins;
}

bool AccountService::SpendCoins(int userSeqNo, int coins) {
  // Check and subtraction share one lock, so the same coins can't be spent twice: of two requests
  // for 20 against a balance of 30, the second finds 10 and gets false.
  std::lock_guard lock(mutex_);
  auto it = users_.find(userSeqNo);
  if (it == users_.end()) return false;
  Json& info = it->second.signIn["mcoinInfo"];
  if (!info.is_object()) info = Json::object();
  const int held = info.value("userMCoinCount", 0);
  if (held < coins) return false;
  info["userMCoinCount"] = held - coins;
  return true;
}

// The page number and size are echoed as integers; a missing or non-numeric field becomes 0
// through atoi.
Reply AccountService::CoinHistory(const RecordedRequest& request) const {
  auto seqNo = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  std::lock_guard lock(mutex_);
  if (!seqNo || !users_.contains(*seqNo)) return InvalidToken();
  // The page counts stand beside the envelope's code, as the history's reader takes them.
  return Reply::Document({{"code", settings_.codes.success},
                          {"message", settings_.successMessage},
                          {"totalItemCount", 0},
                          {"totalPageCount", 0},
                          {"itemCountPage", std::atoi(FieldOr(request, "itemCountPage").c_str())},
                          {"pageNo", std::atoi(FieldOr(request, "pageNo").c_str())},
                          {"result", Json::array()}});
}

Reply AccountService::DuplicateNickname(const RecordedRequest& request) const {
  std::string nickname = FieldOr(request, "nickname");
  std::lock_guard lock(mutex_);
  for (const auto& [seqNo, user] : users_)
    if (user.signIn.at("userInfo").value("nickname", std::string()) == nickname) return Success("Y");
  return Success("N");
}

Reply AccountService::DuplicateAccount(const RecordedRequest& request) const {
  auto account = cipher_.AesDecrypt(FieldOr(request, "account"));
  if (!account || account->empty()) return Refused(settings_.codes.invalidRequest, "account does not decrypt under the shared key");
  std::lock_guard lock(mutex_);
  // The ID account type makes the search compare accounts alone, so the phone number can stay
  // empty.
  return Success(FindLocked(kIdAccount, *account, {}) ? "Y" : "N");
}

// The caller holds mutex_ and may use the pointer only while it does. Null means that the token or
// its user is unknown.
AccountService::User* AccountService::BearerLocked(const RecordedRequest& request) {
  auto seqNo = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  auto it = seqNo ? users_.find(*seqNo) : users_.end();
  return it == users_.end() ? nullptr : &it->second;
}

Reply AccountService::UpdatePassword(const RecordedRequest& request) {
  auto current = cipher_.RsaDecrypt(FieldOr(request, "currentPassword"));
  auto next = cipher_.RsaDecrypt(FieldOr(request, "newPassword"));
  std::lock_guard lock(mutex_);
  // The uuid is judged before the decryption results above, so a request with both faults is told
  // about the uuid.
  if (!issuedUuids_.count(FieldOr(request, "uuid"))) return Refused(settings_.codes.invalidRequest, "uuid names no key this server issued");
  if (!current || !next || next->empty()) return Refused(settings_.codes.invalidRequest, "passwords do not decrypt under the issued key");
  User* user = BearerLocked(request);
  if (!user) return InvalidToken();
  if (user->password != *current) return Refused(settings_.codes.signInFailed, "current password does not match");
  user->password = *next;
  return Success();
}

Reply AccountService::SetNickname(const RecordedRequest& request) {
  std::string nickname = FieldOr(request, "nickname");
  if (nickname.empty()) return Refused(settings_.codes.invalidRequest, "nickname is required");
  std::lock_guard lock(mutex_);
  User* user = BearerLocked(request);
  if (!user) return InvalidToken();
  user->signIn["userInfo"]["nickname"] = std::move(nickname);
  return Success();
}

Reply AccountService::SetUserStartSpace(const RecordedRequest& request) {
  const std::string code = FieldOr(request, "userStartSpaceCode");
  if (code != "9501" && code != "9502") return Refused(settings_.codes.invalidRequest, "unknown userStartSpaceCode");
  std::lock_guard lock(mutex_);
  User* user = BearerLocked(request);
  if (!user) return InvalidToken();
  user->signIn["userInfo"]["userStartSpaceCode"] = code;
  // The name is stored with the code because LobbyInfo reads both from the record and derives
  // neither.
  user->signIn["userInfo"]["userStartSpaceCodeName"] = code == "9501" ? "MiboTown" : "DownTown";
  return Success();
}

std::optional<Json> AccountService::PublicInformation(int userSeqNo) const {
  std::lock_guard lock(mutex_);
  auto it = users_.find(userSeqNo);
  if (it == users_.end()) return std::nullopt;
  const Json& info = it->second.signIn.at("userInfo");
  Json result{{"userSeqNo", userSeqNo}};
  // Members the record lacks are answered as null, so the set of keys is the same for every user.
  for (const char* key : {"nickname", "profileImageFilePath", "familySeqNo", "homeSeqNo", "userAccountTypeCode"})
    result[key] = info.value(key, Json());
  return result;
}

std::optional<int> AccountService::UserWithPhone(const std::string& aesPhoneNo) const {
  const std::optional<std::string> phoneNo = cipher_.AesDecrypt(aesPhoneNo);
  if (!phoneNo || phoneNo->empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  // The map is ordered by user number, so if several users share a phone number, the lowest number
  // is returned.
  for (const auto& [seqNo, user] : users_)
    if (user.phoneNo == *phoneNo) return seqNo;
  return std::nullopt;
}

std::optional<int> AccountService::UserWithNickname(const std::string& nickname) const {
  std::lock_guard lock(mutex_);
  for (const auto& [seqNo, user] : users_)
    if (user.signIn.at("userInfo").value("nickname", std::string()) == nickname) return seqNo;
  return std::nullopt;
}

std::vector<int> AccountService::UserSeqNos() const {
  std::lock_guard lock(mutex_);
  std::vector<int> numbers;
  for (const auto& [seqNo, user] : users_) numbers.push_back(seqNo);
  return numbers;
}

std::optional<Json> AccountService::SignInInfo(int userSeqNo) const {
  std::lock_guard lock(mutex_);
  auto it = users_.find(userSeqNo);
  if (it == users_.end()) return std::nullopt;
  return Json{{"userInfo", it->second.signIn.value("userInfo", Json::object())},
              {"schoolInfo", it->second.signIn.value("schoolInfo", Json())}};
}

bool AccountService::EditSignIn(int userSeqNo, const std::function<void(Json&)>& edit) {
  std::lock_guard lock(mutex_);
  auto it = users_.find(userSeqNo);
  if (it == users_.end()) return false;
  // The edit runs with mutex_ held, so it must not call a method of this service that locks, or it
  // deadlocks. It must also leave "userInfo" an object, which other methods read without checking.
  edit(it->second.signIn);
  return true;
}

Reply AccountService::Success(Json result) const {
  return Reply::Envelope(settings_.codes.success, settings_.successMessage, std::move(result));
}

Reply AccountService::SuccessBeside(const Json& payload) const {
  Json document = {{"code", settings_.codes.success}, {"message", settings_.successMessage}};
  // A payload member named "code" or "message" would replace the envelope's own.
  for (const auto& [key, value] : payload.items()) document[key] = value;
  return Reply::Document(document);
}

Reply AccountService::Refused(int code, std::string message) const { return Reply::Envelope(code, std::move(message)); }

Reply AccountService::InvalidToken() const {
  // Unlike Refused, which reports in the envelope, this one also carries an HTTP status from the
  // settings.
  return Reply::HttpError(settings_.invalidTokenHttpStatus, settings_.codes.invalidToken, "invalid or expired token");
}

Json AccountService::SignInRecord(const User& user, const TokenPair& tokens) const {
  Json auth{{"accessToken", tokens.accessToken},
            {"accessTokenExpireAt", tokens.accessTokenExpireAt},
            {"refreshToken", tokens.refreshToken},
            {"refreshTokenExpireAt", tokens.refreshTokenExpireAt},
            {"now", tokens.now}};
  Json out = Json::object();
  // Copied member by member so that the tokens are put in straight after "userInfo", which shows
  // in the reply where Json keeps insertion order.
  for (auto it = user.signIn.begin(); it != user.signIn.end(); ++it) {
    out[it.key()] = it.value();
    if (it.key() == "userInfo") out["authInfo"] = auth;
  }
  // Account ids and phone numbers travel encrypted, as the client's session record keeps them.
  out["userInfo"]["account"] = cipher_.AesEncrypt(user.account);
  out["userInfo"]["phoneNo"] = cipher_.AesEncrypt(user.phoneNo);
  return out;
}

const AccountService::User* AccountService::FindLocked(const std::string& accountType, const std::string& account,
                                                       const std::string& phoneNo) const {
  for (const auto& [seqNo, user] : users_) {
    // Empty identifiers must not match: a user who signed up by phone may have an empty account,
    // and would otherwise be found by any request that leaves the account out.
    if (accountType == kPhoneAccount ? (!phoneNo.empty() && user.phoneNo == phoneNo) : (!account.empty() && user.account == account))
      return &user;
  }
  return nullptr;
}

int AccountService::SeqNoOf(const User& user) {
  // Gives 0 when the number is missing or not an integer, which can't be mistaken for a user
  // because Load wants numbers from 1.
  const Json seqNo = user.signIn.at("userInfo").value("userSeqNo", Json());
  return seqNo.is_number_integer() ? seqNo.get<int>() : 0;
}

}  // namespace Plimora::Dev
