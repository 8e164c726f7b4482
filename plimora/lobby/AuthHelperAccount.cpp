// The account side of AuthHelper: sign-up with the user's spaces, password change and reset,
// nickname and recommender.
#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/NiceManager.h"
#include "plimora/lobby/UserCode.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;
using Network::NetworkManager;
using Network::PlimoraDataBaseExtension;

std::string Text(std::string_view code) { return std::string(code); }

Network::ReqSignUp SignUpRequest(const AuthHelper::SignUpInfo& info, const NiceManager::ResponseData* deputy) {
  const Utility::DeviceInfo device = Utility::GetDeviceInfo();
  Network::ReqSignUp request;
  request.password = info.password;
  request.nickname = info.nickname;
  request.userHomeTypeCode = Text(UserCode::TWIN_HOME);
  request.userTypeCode = Text(deputy ? UserCode::DOWN_14 : UserCode::OVER_14);
  request.userStatusCode = Text(UserCode::USER_STATE_NORMAL);
  if (const CloudServicesManager* cloud = CloudServicesManager::GetInstance(); cloud && cloud->HasToken())
    request.fcmToken = cloud->FCMToken();
  request.termsYn = "Y";
  request.personalInfoYn = "Y";
  request.marketingYn = PlimoraDataBaseExtension::BoolToString(info.userMarketingReceive);
  request.userAccountTypeCode = info.userAccountTypeCode;
  request.phoneNo = "";
  request.account = info.id;
  request.userMarketingInfoYn = PlimoraDataBaseExtension::BoolToString(info.userMarketingCollect);
  request.userAppNo = Engine::Application::version();
  request.userDeputyName = deputy ? deputy->name : "";
  request.userDeputyPhoneNo = deputy ? deputy->mobile_no : "";
  request.userDeputyGenderCode = deputy ? deputy->gender : "";
  request.userDeputyBirthDate = deputy ? deputy->birthdate : "";
  request.deviceTypeCode = device.deviceTypeCode;
  request.deviceName = device.deviceName;
  request.deviceVersionName = device.deviceVersionName;
  request.userSchoolId = info.userSchoolId.value_or("");
  request.userSchoolRoleCode = info.userSchoolRoleCode.value_or("");
  request.recommendUserSeqNo = info.recommenderUserSeq;
  return request;
}

// What each of the three creations reported; shared with callbacks that may answer after the wait.
struct Creations {
  std::optional<bool> town, twinHome, farm;
  bool AllAnswered() const { return town && twinHome && farm; }
};

void LogFailed(const Creations& c) {
  const std::pair<const char*, std::optional<bool>> results[] = {
      {"town", c.town}, {"twin home", c.twinHome}, {"farm", c.farm}};
  for (const auto& [name, result] : results) {
    if (!result) Engine::Debug::LogError(std::string("[AuthHelper] sign-up: no answer for the ") + name);
    else if (!*result) Engine::Debug::LogError(std::string("[AuthHelper] sign-up: creating the ") + name + " failed");
  }
}

Engine::Task<bool> CreateSpaces() {
  auto created = std::make_shared<Creations>();
  created->town = co_await MiboNetworkManager::Instance().CreateTown();
  NetworkManager* client = NetworkManager::Instance();
  client->CreateTwinHome([created] { created->twinHome = true; }, [created] { created->twinHome = false; });
  client->CreateFarm([created] { created->farm = true; }, [created] { created->farm = false; });
  // Bounded like every request: a creation that never answers ends the wait as a failure.
  const double deadline = Engine::Time::timeAsDouble() + Network::NetworkUtility::timeout;
  // Named: g++ 12 destroys a capturing lambda temporary inside a co_await operand twice.
  auto answeredOrLate = [created, deadline] {
    return created->AllAnswered() || Engine::Time::timeAsDouble() >= deadline;
  };
  co_await Engine::WaitUntil(answeredOrLate);
  const bool ok = created->AllAnswered() && *created->town && *created->twinHome && *created->farm;
  if (!ok) LogFailed(*created);
  co_return ok;
}

}  // namespace

Engine::Task<bool> AuthHelper::SignUp(SignUpInfo signUpInfo) {
  const NiceManager* nice = NiceManager::GetInstance();
  const NiceManager::ResponseData* deputy = nice && nice->DeputyData() ? &*nice->DeputyData() : nullptr;
  if (!co_await MiboNetworkManager::Instance().SignUpV3(SignUpRequest(signUpInfo, deputy))) co_return false;
  if (NiceManager* live = NiceManager::GetInstance()) live->ClearDeputyData();
  if (signUpInfo.userAccountTypeCode != "7702") {
    Engine::Debug::LogError("[AuthHelper] sign-up: no sign-in for account type " + signUpInfo.userAccountTypeCode);
    co_return false;
  }
  if (!co_await SignInV3(signUpInfo.id, signUpInfo.password, UserAccountTypeCodes::ID)) co_return false;
  co_return co_await CreateSpaces();
}

Engine::Task<bool> AuthHelper::ChangePassword(std::string currentPassword, std::string newPassword) {
  Network::ReqUpdatePassword request{currentPassword, newPassword};
  if (!co_await MiboNetworkManager::Instance().UpdatePassword(std::move(request))) co_return false;
  const Network::UserData& user = MiboNetworkManager::Instance().GetUserData();
  const std::optional<UserAccountTypeCodes> type = user.UserAccountType();
  if (!type) co_return true;
  const Network::OptionalText id =
      *type == UserAccountTypeCodes::Phone ? user.DecryptedPhoneNo() : user.DecrypytedAccount();
  if (Engine::Status stored = SetKeyAuth(id.value_or(""), newPassword, *type); !stored.ok())
    Engine::Debug::LogError("[AuthHelper] credentials not stored: " + stored.ToString());
  co_return true;
}

Engine::Task<bool> AuthHelper::ResetPassword(std::string phoneNo, std::string pin, std::string id,
                                             UserAccountTypeCodes userAccountType, std::string newPassword) {
  Network::ReqSetPasswordV2 request;
  request.phoneNo = phoneNo;
  request.newPassword = newPassword;
  request.validationNo = pin;
  request.userAccountTypeCode = std::to_string(static_cast<int>(userAccountType));
  request.account = id;
  if (!co_await MiboNetworkManager::Instance().SetPasswordV2(std::move(request))) co_return false;
  const std::string& storedId = userAccountType == UserAccountTypeCodes::ID ? id : phoneNo;
  if (Engine::Status stored = SetKeyAuth(storedId, newPassword, userAccountType); !stored.ok())
    Engine::Debug::LogError("[AuthHelper] credentials not stored: " + stored.ToString());
  co_return true;
}

Engine::Task<bool> AuthHelper::SetNickname(std::string nickname) {
  // Handed on through a named local: g++ 12 miscompiles a by-value copy of this coroutine's own
  // parameter inside the co_await operand, and the resume after a refusal crashes.
  std::string sent = nickname;
  if (!co_await MiboNetworkManager::Instance().SetNickname(sent)) co_return false;
  NetworkManager::Instance()->OnSuccessSetNickName(nickname);
  co_return true;
}

Engine::Task<bool> AuthHelper::RegistRecommender(std::optional<std::int32_t> recommenderUserSeq) {
  if (!recommenderUserSeq) co_return false;
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  const bool accepted = co_await client.SetRecommendUser(client.GetUserData().userSeqNo(), *recommenderUserSeq);
  if (accepted) client.GetUserData().SetRecommendUserSeqNo(*recommenderUserSeq);
  co_return accepted;
}

}  // namespace Plimora
