// The sign-in state of the callback client: the mirror copied from the awaitable client's session
// record, the account data fetched after sign-in, the token copies of a refresh, and the periodic
// token check.
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/UserManager.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/social/MemberManager.h"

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
  const ResSignIn::UserInfo& info = user.signInInfo()->userInfo;
  if (const std::string picture = info.profileImageFilePath.value_or(""); !picture.empty()) {
    Engine::Ref<NetworkManager> self(this);
    StartCoroutine(DownloadProfileImg(picture, [self](std::shared_ptr<Engine::Texture2D> texture) {
      if (!self) return;
      self->_userProfileImg = std::move(texture);
      self->OnChangeProfileImageEvent.Invoke();
    }));
  }
  _userSeqNo = std::to_string(user.userSeqNo());
  _userNickname = user.nickname().value_or("");
  _userTutorialCompleteYn = user.userTutorialCompleteYn();
  UserManager::Instance()->UpdateSelf();
  // The record has no family as 0.
  MemberManager::Instance()->familySeqNo =
      info.familySeqNo > 0 ? std::to_string(info.familySeqNo) : std::string(MemberManager::kNoFamily);
  StartCoroutine(FetchAccountDataRoutine());
}

Engine::Routine NetworkManager::FetchAccountDataRoutine() {
  DownloadSelfTwinHome({}, {});
  auto groundsDone = std::make_shared<bool>(false);
  auto done = [groundsDone] { *groundsDone = true; };
  DownloadMyGrounds(done, done);
  // A named awaiter: g++ 12 destroys a temporary in a co_await operand twice.
  auto grounds = Engine::WaitUntil([&] { return *groundsDone; });
  co_await grounds;
  MemberManager* members = MemberManager::Instance();
  if (members->HasFamily()) {
    GetFamilyUserinfo(Action{}, Action{});
    // Without a family there is no schedule to ask for.
    members->InitSchedule();
  } else {
    members->OnInitializedMemberList();
  }
  members->GetFriendInformation();
  GetReceiveMemoList({});
  GetReceiveMessageList();
  GetReceiveWorkMemoList({});
  GetSendMemoList();
  GetSendMessageList();
  GetSendWorkMemoList();
  GetInviteFriendIntoSpace();
  GetEmployeeSeatChange();
  // The report keeps the user's push opt-out ("9602"), as every other token report does.
  if (CloudServicesManager* cloud = CloudServicesManager::GetInstance()) cloud->FetchFcmToken({});
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  GetSpaceStorage({}, {});
  OnSigninEvent.Invoke();
}

void NetworkManager::OnRefreshSucceeded(const ResRefresh& refresh) {
  _accessToken = refresh.accessToken.value_or("");
  _refreshToken = refresh.refreshToken.value_or("");
  _accessTokenExpireAt = refresh.accessTokenExpireAt.value_or("");
  _refreshTokenExpireAt = refresh.refreshTokenExpireAt.value_or("");
}

void NetworkManager::OnSuccessSetNickName(const std::string& nickname) {
  _userNickname = nickname;
  OnChangeNickNameEvent.Invoke();
}

// Two checks at once would spend the same refresh token twice; the second refresh is refused and
// logs the user out.
Engine::Task<> NetworkManager::MaybeRefreshAccessToken() {
  if (_tokenCheckRunning) co_return;
  _tokenCheckRunning = true;
  Engine::Ref<NetworkManager> self(this);
  bool valid = true;
  try {
    valid = co_await AuthHelper::MaybeRefreshAccessToken();
  } catch (const std::exception& failure) {
    Engine::Debug::LogError(std::string("[NetworkManager] token check: ") + failure.what());
  }
  if (!self) co_return;
  self->_tokenCheckRunning = false;
  if (valid) co_return;
  self->ShowCommonPopup(std::string(StringDefine::EXFIRE_TOKEN), [self] {
    if (self) self->StartAscyLogOut({});
  });
}

}  // namespace Plimora::Network
