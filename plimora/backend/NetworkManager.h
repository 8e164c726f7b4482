// NetworkManager: the older, callback-style backend client. Form POSTs run as frame-stepped routines
// on this object and end in a success or a failure callback (offline: the retry-or-quit popup and
// neither); it downloads files and JSON documents with the bearer token, holds the app-wide session
// mirror with its four events and the current usage codes, and every frame runs the actions handed
// to the main thread and, while signed in, starts the token check every 5 s. A process-wide service
// (ISingleton) that refuses the start scene's clean-up. Main thread only, except RunOnUiThread.
//
//   NetworkManager* client = NetworkManager::Instance();
//   client->Post("Space/GetGroundList", NetworkManager::GetQuery({"userSeqNo", client->UserSeqNo()}),
//                [](const Engine::JsonValue& result) { Use(result); }, [](const std::string&) { Retry(); });
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonValueFwd.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/WebForm.h"
#include "plimora/backend/AvatarRecords.h"
#include "plimora/backend/GetSpaceStorageResult.h"
#include "plimora/backend/GroundRecords.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/backend/NetworkManagerResults.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/backend/TeamSchedule.h"
#include "plimora/backend/UsageReport.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/backend/StreamingListResult.h"
#include "plimora/backend/RndPlayRecords.h"
#include "plimora/backend/ResRefresh.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/core/ISingleton.h"
#include "plimora/games/MiboFarmServerData.h"
#include "plimora/lobby/NiceManager.h"
#include "plimora/media/MediaRoomInfo.h"
#include "plimora/photo/GlimmetData.h"

namespace Engine {
class Texture2D;
class WebRequest;
}

namespace Plimora::Network {

class NetworkManager : public ISingleton<NetworkManager> {
 public:
  static constexpr float REFRESH_CHECK_PERIOD_SEC = 5.0f;
  static constexpr std::string_view STORE_BOARD_SEQNO = "3";
  static constexpr std::string_view CAFE_BOARD_SEQNO = "4";
  static constexpr std::string_view RESTAURANT_BOARD_SEQNO = "5";
  static constexpr std::string_view QNA_BOARD_SEQNO = "7";
  // A request that has no reply after this much frame time ends in its failure callback.
  static constexpr double REQUEST_TIMEOUT_SEC = 600.0;

  // The typed reply envelope: {"code", "message", "result"}.
  template <class T>
  using Result = PlimoraDataBase<T>;
  using OnSuccess = std::function<void(const Engine::JsonValue& result)>;
  using OnFailure = std::function<void(const std::string& replyText)>;
  template <class T>
  using OnTypedSuccess = std::function<void(const T& result)>;

  NetworkManager() = default;
  NetworkManager(const NetworkManager& other);

  // The base addresses of the production and development backends (settings), ending with "/".
  static std::string NEW_ENDPOINT();
  static std::string TEST_ENDPOINT();
  // The one of the awaitable client's server environment, read anew at every use.
  static std::string API_ENDPOINT();
  // API_ENDPOINT without its trailing "/".
  static std::string DownloadPath();
  // The address of a file a server record names: an absolute http or https address as it is, any
  // other text as a path below the download base (Engine::JoinUrlPath: refused when it could lead
  // off the base).
  static Engine::Result<std::string> DownloadAddress(std::string_view path);

  // ---- session mirror (filled and cleared by the sign-in state) ----
  bool IsSignIn() const { return !_userSeqNo.empty(); }
  // Whether the client exists and is signed in; asking never creates it.
  static bool HasSignIn() {
    const NetworkManager* live = GetInstance();
    return live && live->IsSignIn();
  }
  const std::string& UserSeqNo() const { return _userSeqNo; }
  // Signed in only: the user number is then a decimal text.
  std::int32_t UserSeqNoToInt() const;
  const std::string& UserNickname() const { return _userNickname; }
  const std::string& AccessToken() const { return _accessToken; }
  bool UserTutorialComplete() const { return _userTutorialCompleteYn; }
  // The built-in default picture, loaded at each access; null when the app lacks it.
  static std::shared_ptr<Engine::Texture2D> DefaultProfileImg();
  // The held profile picture, or the default one.
  std::shared_ptr<Engine::Texture2D> UserProfileImg() const;
  const std::string& CurrentSpaceCode() const { return _spaceUsage.Current(); }
  const std::string& CurrentMenuCode() const { return _menuUsage.Current(); }

  // Posts whose reply (or time-out) has not arrived yet, with or without the network indicator.
  int TEST_PostsInFlight() const { return _postsInFlight; }

  Engine::Event<> OnSigninEvent;
  Engine::Event<> OnChangeNickNameEvent;
  Engine::Event<> OnLogoutEvent;
  Engine::Event<> OnChangeProfileImageEvent;
  // While true, document downloads leave the network indicator alone.
  bool isDownloadGroundBufferUI = false;

  // ---- requests ----
  // Starts PostRoutine on this object and returns at once. `url` is "Controller/Action".
  void Post(std::string url, Engine::WebForm query, OnSuccess onSuccess, OnFailure onFailure,
            bool isOnlyResultValue = true, bool useNetworkLoading = true);
  // onSuccess gets the reply's "result" (an empty text when it has none) or, unless
  // isOnlyResultValue, the whole envelope; onFailure gets the reply text, empty when nothing came
  // (no connection, or REQUEST_TIMEOUT_SEC passed). An envelope code other than 200 is a failure,
  // whatever the status.
  Engine::Routine PostRoutine(std::string url, Engine::WebForm query, OnSuccess onSuccess, OnFailure onFailure,
                              bool isOnlyResultValue, bool useNetworkLoading);
  // onSuccess gets the envelope's "result" read into T (a T made empty when there is none).
  template <class T>
  Engine::Routine PostRoutine(std::string url, Engine::WebForm query, OnTypedSuccess<T> onSuccess,
                              OnFailure onFailure, bool isOnlyResultValue, bool useNetworkLoading);

  // The central reaction to a server error code (decimal text): logout, warning, storage creation.
  void HandleErrorCode(const std::string& errorCode);
  // "재시도" calls postRetry, "종료" quits the app.
  void ShowNetworkErrorPopup(std::function<void()> postRetry);

  // Fields from pairs: name, value, name, value...; an odd last element is ignored.
  static Engine::WebForm GetQuery(const std::vector<std::string>& pairs);
  // Each entry in order, with its value's text; addUserSeq replaces any "userSeqNo" by the own one, last.
  template <class T>
  Engine::WebForm GetQuery(const std::vector<std::pair<std::string, T>>& entries, bool addUserSeq) const;
  // addUserSeq puts the own "userSeqNo" first; then each member: a text without quotes, null as an
  // empty text, anything else as its JSON text.
  Engine::WebForm GetQuery(const Engine::JsonValue& object, bool addUserSeq) const;
  // The same from JSON text; text that is not a JSON object gives no fields (logged).
  Engine::WebForm GetQuery(const std::string& jsonText, bool addUserSeq) const;
  // A record through the plain-record writer, fields in declaration order.
  template <Engine::JsonRecord R>
  Engine::WebForm GetQuery(const R& record, bool addUserSeq) const;

  // ---- downloads ----
  using OnDownloaded = std::function<void(const std::filesystem::path& target)>;
  // Into the persistent data folder.
  void DownloadFile(std::string url, std::string fileName, OnDownloaded action, std::string extension);
  // Into `path`, which must exist.
  void DownloadFile(std::string url, std::string fileName, std::filesystem::path path, OnDownloaded action,
                    std::string extension);
  // Into `path`, made when missing; onfailed hears every failure.
  void DownloadFile(std::string url, std::string fileName, std::filesystem::path path, OnDownloaded action,
                    std::function<void()> onfailed, std::string extension);
  // A JSON document read into T: downloadAction(record), then onSuccess; onFail on any failure.
  template <class T>
  void DownloadBuffer(std::string url, std::function<void(const T&)> downloadAction, std::function<void()> onSuccess,
                      std::function<void()> onFail);

  // ---- main-thread hand-over; any thread ----
  void RunOnUiThread(std::function<void()> action);
  void RunOnUiThread(Engine::Routine routine);

  // Whether the phone's native side has a request in progress (an upload from the gallery).
  static bool IsRequesting();

  // Refuses without force; with force the service removes itself.
  bool CleanUp(bool force) override;

  // ---- usage logs ----
  void CreateUserSpaceUsage(const std::string& spaceCode);
  void CreateUserSpaceIn(const std::string& spaceCode);
  void CreateUserSpaceOut(std::function<void()> onFinishAction);
  void ClearCurrentSpaceCode() { _spaceUsage.Clear(); }
  void CreateUserMenuUsage(const std::string& menuCode);
  void CreateUserMenuIn(const std::string& menuCode);
  void CreateUserMenuOut(std::function<void()> onFinishAction);
  void CreateUserMenuOut(const std::string& targetMenuCode);
  void ClearCurrentMenuCode() { _menuUsage.Clear(); }
  // The whole envelope goes to onSuccess; its "result" holds the code's record.
  void GetCode(const std::string& groupCode, const std::string& code, OnSuccess onSuccess,
               std::function<void()> onFailure);

  // ---- sign-in state (NetworkManagerSession*.cpp) ----
  // Copies the new session of the awaitable client's record into the mirror, starts the profile
  // picture and the account data fetch.
  void OnSuccessSigninFromSignIn();
  // Own twin home and grounds (awaited), the family, the received post-its and work memos, the
  // pending town invitations, the push token, the own organisation record, the space storage, then
  // OnSigninEvent.
  Engine::Routine FetchAccountDataRoutine();
  void OnRefreshSucceeded(const ResRefresh& refresh);
  void OnSuccessSetNickName(const std::string& nickname);
  // The token check started every REFRESH_CHECK_PERIOD_SEC of real time while signed in; a check
  // that is still waiting for its refresh makes the next ones end at once.
  Engine::Task<> MaybeRefreshAccessToken();
  // Logout is idempotent: while one runs, or when nobody is signed in, these do nothing.
  void StartAscyLogOut(std::function<void()> onSuccessLogout);
  // The fade of the loading screen, then Logout.
  Engine::Routine LogOutRoutine(std::function<void()> onSuccessLogout);
  // Revoke, leave reports, mirror and stored state cleared, local home files deleted, the logout
  // event, then the full clean-up change to the start scene. onSuccessLogout follows the revoke.
  void Logout(std::function<void()> onSuccessLogout);
  // SignOut when automatic sign-in is on (everything stays for it), else Logout.
  void Quit(std::function<void()> onSuccessLogout);
  void SignOut(std::function<void()> onSuccessLogout);
  void SignOutAndRevoke(std::function<void()> onSuccessLogout);
  // Deletes the stored sign-in entries: the preference keys and the secure store's credentials.
  void RemoveAuthInfo();
  static constexpr const char* kStoredSignInPrefKeys[] = {"signin_id",    "signin_password", "access_token",
                                                           "refresh_token", "access_expire",   "refresh_expire",
                                                           "userSeq"};
  // First and second part of the stored credentials; empty texts when none are stored.
  static std::string TryGetKeyPhone();
  static std::string TryGetKeyPassword();
  void SetFcmToken(const std::string& fcmToken, std::function<void()> OnSuccessAction,
                   std::function<void()> OnFailAction);
  void UploadUserProfileImg(std::shared_ptr<Engine::Texture2D> profileImg, std::function<void()> OnSuccessAction);
  void OnSuccessUploadProfileImg(std::shared_ptr<Engine::Texture2D> texture, std::function<void()> OnSuccessAction);
  using SetTextureAction = std::function<void(std::shared_ptr<Engine::Texture2D> texture)>;
  // Any user's picture: the default one at once for an empty path, else the download.
  void StartDownLoadProfileImg(std::string path, SetTextureAction SetTexture);
  // The default picture first, then the downloaded one; a failure keeps the default.
  Engine::Routine DownloadProfileImg(std::string path, SetTextureAction SetTexture);
  void GetAuthenticationToken(OnTypedSuccess<NiceManager::GetAuthenticationTokenResult> onSuccess,
                              std::function<void()> onFailure);
  // Signed in: leave reports, then SignOut or SignOutAndRevoke; nothing waits, nothing is cleared.
  void OnApplicationQuit() override;

  // ---- avatar set ----
  using OnAvatarSet = std::function<void(const AvatarSet& set)>;
  using OnPicture = std::function<void(std::shared_ptr<Engine::Texture2D> picture)>;
  // The signed-in user's set: the lookup, then DownloadAvatar.
  void GetAvatar(OnAvatarSet onSuccess, std::function<void()> onFailure);
  // The avatar file, then the thumbnails of the first five outfits; a thumbnail that does not come
  // leaves its outfit without one.
  void DownloadAvatar(const GetAvatarResult& info, OnAvatarSet onSuccess, std::function<void()> onFailure);
  // Uploads the set with its thumbnails; a refused update whose set the server does not know (404)
  // is sent once more as a creation. Signed in only.
  void SetAvatar(const AvatarSet& set, bool isNew);
  void CreateAvatar(const AvatarSet& set) { SetAvatar(set, true); }
  // One picture; a path without "http" follows DownloadPath. The caller starts the routine.
  Engine::Routine DownloadSetImage(std::string path, OnPicture OnSuccess);
  // One picture from a full address, started here.
  void DownloadSetImage(std::string path, OnPicture OnSuccess, std::function<void()> OnFailed);

  // ---- twin home (NetworkManagerHome.cpp) ----
  // Downloads of another user's home and grounds go to that user's visited folder
  // (HomeJsonManager::VisitedFolderPath), never over the user's own files. Uploads refuse a missing
  // local file (failure action), so an empty text never replaces the server's copy.
  void SearchTwinHome(const std::string& userSeqNo, OnSuccess onSuccess, std::function<void()> onFailure);
  void DownloadTwinHome(const std::string& userSeqNo, std::function<void()> onSuccess, std::function<void()> onFailure);
  // The signed-in user's file named by a lookup result ("homeFilePath", a full address).
  void DownloadTwinHome(const Engine::JsonValue& lookup, std::function<void()> onSuccess,
                        std::function<void()> onFailure);
  void DownloadSelfTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure);
  void CreateTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure);
  // Signed in and in no shared session: set, or create when the server holds no twin home (404).
  void UpdateTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure);

  // ---- grounds (NetworkManagerGround*.cpp) ----
  using OnGroundList = OnTypedSuccess<GetGroundListResult>;
  // Holds the list as the current one; the signed-in user's own list is also held apart, so a
  // visit never changes what the user's own deletes and downloads use.
  void GetGroundList(const std::string& userSeqNo, OnGroundList onSuccess, OnFailure onFailure);
  // Into the user's own home folder.
  void DownloadGround(std::string url, std::string groundFileName, std::function<void()> onSuccess,
                      std::function<void()> onFailure);
  void DownloadTargetUserGrounds(const std::string& targetUserSeqNo, std::function<void()> onSuccess,
                                 std::function<void()> onFailure);
  void DownloadMyGrounds(std::function<void()> onSuccess, std::function<void()> onFailure);
  // The own family ground's file; fails without one.
  void DownloadFamilyTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure);
  void CreateGroundFamilyHome(std::function<void()> onSuccess, OnFailure onFailure);
  void CreateGround(std::string groundFileName, std::filesystem::path jsonFilePath, bool isFamilyHome,
                    std::function<void()> onSuccess, std::function<void()> onFailure);
  void SetGround(std::string groundSeqNo, std::filesystem::path jsonfilePath, bool isFamilyHome,
                 std::function<void()> onSuccess, std::function<void()> onFailure);
  void UpdateGround(std::string groundFileName, std::filesystem::path jsonfilePath, std::function<void()> onSuccess,
                    std::function<void()> onFailure);
  void UpdateFamilyGround(std::string groundFileName, std::filesystem::path jsonfilePath,
                          std::function<void()> onSuccess, std::function<void()> onFailure);
  // Nothing is sent when the own list holds no ground of that name; onFail runs then.
  void DeleteGround(std::string groundName, bool isFamilyHome, std::function<void()> onSuccess,
                    std::function<void()> onFail);
  // The last list fetched, whoever it belonged to, and its first family ground.
  const std::optional<GetGroundListResult>& CurrentGroundList() const { return _currentGroundList; }
  const std::optional<GroundServerData>& FamilyGroundData() const { return _familyGroundData; }
  // The signed-in user's own.
  const std::optional<GetGroundListResult>& MyGroundList() const { return _myGroundList; }
  const std::optional<GroundServerData>& MyFamilyGroundData() const { return _myFamilyGroundData; }

  // ---- space storage (NetworkManagerSpaceStorage.cpp) ----
  void CreateSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure);
  // Hands the result to the known-user cache, starts the slot downloads, calls onSuccess at once.
  void GetSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure);
  // Server slots 1 to 5. The two files go only when both a thumbnail and spaceData are given.
  void SetSpaceStorage(int spaceStorageNo, std::string spaceData, std::optional<Engine::Bytes> spaceThumbNail,
                       std::function<void()> onSuccess, std::function<void()> onFailure);
  void SetSpaceStorageOpen(int spaceStorageNo, std::function<void()> onSuccess, std::function<void()> onFailure);
  void DeleteSpaceStorageOpen(int spaceStorageNo, std::function<void()> onSuccess, std::function<void()> onFailure);

  // ---- social, workplace and shop endpoints (NetworkManagerFamily/Organization/Shop.cpp) ----
  // Callbacks of other shapes than the routine's go through NetworkManagerAdapters; a failure
  // callback an endpoint does not take leaves a refusal to HandleErrorCode alone.
  using FamilyDataResult = ::Plimora::Network::FamilyDataResult;
  using GetFriendInfoResult = ::Plimora::Network::GetFriendInfoResult;
  using FamilyScheduleResult = ::Plimora::Network::FamilyScheduleResult;
  using DailyAccessResult = ::Plimora::Network::DailyAccessResult;
  using TownInviteInfo = ::Plimora::Network::TownInviteInfo;
  using GetEmployeeSeatChangeList = ::Plimora::Network::GetEmployeeSeatChangeList;
  using Action = std::function<void()>;
  // Family and friends; "the family" is MemberManager's family number.
  void GetFamilyUserinfo(const std::string& familySeqNo, OnTypedSuccess<FamilyDataResult> onSuccess);
  void InviteFamily(const std::string& userSeq, Action onSuccess, OnFailure onFailure);
  void DeleteFamily(const std::string& familySeqNo, Action onSuccess, OnFailure onFailure);
  void LeaveFamily(const std::string& familySeqNo, Action onSuccess, OnFailure onFailure);
  void RemoveFamilyUser(const std::string& userSeqNo, const std::string& familySeqNo, Action onSuccess,
                        OnFailure onFailure);
  void GetFriendInformation(OnTypedSuccess<GetFriendInfoResult> onSuccess, OnFailure onFailed);
  void InviteFriend(const std::string& userSeqNo, Action onSuccess, OnFailure onFailure);
  void SetInviteFriendAcceptYn(const std::string& userseqNo, const std::string& acceptYn, Action onSuccess);
  void DeleteFriend(const std::string& userseqNo, Action onSuccess, OnFailure onFailure);
  // Family calendar; a failed creation shows its popup and never reaches the caller.
  void GetFamilySchedule(const std::string& eventYear, const std::string& eventMonth,
                         OnTypedSuccess<FamilyScheduleResult> onSuccess, Action onFailed);
  void CreateFamilySchedule(const std::string& eventDate, const std::string& eventName,
                            const std::string& eventTypeCode, Action onSuccess);
  void UpdateSchedule(const std::string& familyEventSeqNo, const std::string& familyEventDate,
                      const std::string& familyEventName, const std::string& familyEventTypeCode, Action onSuccess);
  void DeleteSchedule(const std::string& familyEventSeqNo, Action onSuccess);
  void OnFailToCreateSchedule(const std::string& replyText);
  void OnSuccessDelteSchedule(const Action& onSuccess);
  // Family loads whose reply goes to the member service first, and the steps that change the
  // family number (NetworkManagerFamily.cpp). Each step of its own runs before the caller's callback.
  void GetFamilyUserinfo(Action onSuccess, Action onFailed);
  void OnSuccessGetFamilyData(const FamilyDataResult& result, const Action& onSuccess);
  void OnFailedGetFamilyData(const Action& onFailed);
  void CreateFamily(Action onSuccessAction);
  void OnSuccessCreateFamily(const Engine::JsonValue& data, const Action& onSuccessAction);
  void SetInviteFamilyAcceptYn(const std::string& fromUserSeqNo, const std::string& familySeqNo,
                               const std::string& acceptYn);
  // "Y": the new family, its reload with the family-ground guide, and the family ground; "N": the reload.
  void OnSuccessFamilyAccept(const std::string& familySeqNo, const std::string& acceptYn);
  // The new representative of the family; the family is reloaded once the backend took it, and a
  // refusal goes to onFailure alone.
  void SetFamilyRepresent(const std::string& userSeq, OnFailure onFailure = {});
  // Town invitations (NetworkManagerTownInvite.cpp). A push message's data, and when it was sent.
  using PushData = std::map<std::string, std::string>;
  using InviteTime = std::chrono::system_clock::time_point;
  void InviteFriendIntoSpace(const std::string& userSeqNo);
  // dateTime: when the invitation was sent. Push data without "fromUserSeqNo" sends nothing.
  void SetInviteFriendIntoSpaceAcceptYn(const PushData& fcmData, const std::string& acceptYn, InviteTime dateTime);
  // Fresh (sent less than 60 s before the acceptance was confirmed): to the inviter's town; else the
  // expiry popup. Then, as after a decline, the pending invitations are reloaded.
  void OnInviteAcceptYes(const std::string& userSeqNo, InviteTime dateTime);
  void OnInviteAcceptNo();
  // Only logged: nothing shows pending invitations yet.
  void GetInviteFriendIntoSpace();
  // The received and sent letters, post-its and work memos, replacing their stores' lists
  // (NetworkManagerMemoList.cpp). The letter store adds itself at start (SetLetterListReceivers).
  void GetReceiveMessageList();
  void GetSendMessageList();
  void GetReceiveMemoList(Action onSuccess);
  void GetSendMemoList();
  void GetReceiveWorkMemoList(Action OnSuccess);
  void GetSendWorkMemoList();
  struct LetterListReceivers {
    std::function<void(const GetReceiveMessageListResult&)> received;
    std::function<void(const GetSendMessageListResult&)> sent;
  };
  static void SetLetterListReceivers(LetterListReceivers receivers);
  // Organisation, seats and team calendar.
  void GetUserOrgInformationBySeqNo(const std::string& userSeqNo, OnTypedSuccess<GetUserOrgInfoResult> onSuccess,
                                    Action onFailure);
  void GetUserOrgInformationByName(const std::string& userName, OnTypedSuccess<GetUserOrgInfoResult> onSuccess,
                                   Action onFailure);
  void GetUserOrgInformationByNickName(const std::string& userNickName,
                                       OnTypedSuccess<GetUserOrgInfoResult> onSuccess, Action onFailure);
  void UpdateUserOrgInformation(const std::string& employeeName, const std::string& employeeId,
                                const std::string& jobTitleCode, const std::string& userWorkStatusCode,
                                bool userInformationOpenYn, Action onSuccess, Action onFailure);
  void GetTeamList(const std::string& organizationSeqNo, OnTypedSuccess<GetTeamListResult> onSuccess,
                   Action onFailure);
  void GetTeamUserListByPage(const std::string& organizationTeamCode, const std::string& pageNo,
                             const std::string& itemCountPage, OnTypedSuccess<GetTeamUserListByPageResult> onSuccess,
                             Action onFailure);
  void GetEmployee(const std::string& employeeSeqNo, const std::string& employeeId, const std::string& employeeName,
                   const std::string& employeePhoneNo, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                   Action onFailure);
  // One-key searches: the other keys go empty. The phone number travels AES-encrypted.
  void GetEmployeeBySeqNo(const std::string& employeeSeqNo, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                          Action onFailure);
  void GetEmployeeById(const std::string& employeeId, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                       Action onFailure);
  void GetEmployeeByName(const std::string& employeeName, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                         Action onFailure);
  void GetEmployeeByPhoneNo(const std::string& employeePhoneNo, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                            Action onFailure);
  // Requests without callbacks: their replies are dropped. AddUserOrg sends the name AES-encrypted.
  void GetOrg(const std::string& orgSeqNo);
  void AddUserOrg(const std::string& userSeqNo, const std::string& userName, const std::string& userEmployeeId,
                  const std::string& userJobTitleCode, const std::string& userLocationFloorNo,
                  const std::string& userLocationModuleNo, const std::string& userLocationSeatNo,
                  const std::string& userSeatLocationX, const std::string& userSeatLocationY,
                  const std::string& userSeatLocationZ);
  void RemoveUserOrg(const std::string& userSeqNo);
  void UpdateTeam(const std::string& organizationSeqNo, const std::string& organizationTeamCode,
                  const std::string& organizationTeamName);
  // The occupied seats of one module of the own organisation (OrganizationManager's number).
  void GetOfficeSeatEmployeeList(const std::string& officeFloorNo, const std::string& officeModuleNo,
                                 OnTypedSuccess<GetOfficeSeatEmployeeListResult> onSuccess, Action onFailure);
  // onFailure gets the server's "code" of the refusal.
  void RequestEmployeeSeatChange(const std::string& targetOfficeFloorNo, const std::string& targetOfficeModuleNo,
                                 const std::string& targetOfficeSeatNo, Action onSuccess, OnFailure onFailure);
  void OnFailureRequestEmployeeSeatChange(const std::string& replyText, const OnFailure& onFailure);
  void SetEmployeeSeatAcceptYn(const std::string& userSeqNo, const std::string& acceptYn, Action onSuccess);
  // A request a colleague sent the user opens a fresh seat-change popup; none, nothing.
  void GetEmployeeSeatChange();
  // The answer to the user's own request, in a fresh seat-change popup.
  void GetRequestAcceptYN(bool acceptYN);
  void GetTeamSchedule(const std::string& teamCode, const std::string& eventYear, const std::string& eventMonth,
                       OnTypedSuccess<TeamSchedule> onSuccess, Action onFailed);
  void CreateTeamSchedule(const std::string& teamCode, const std::string& eventDate, const std::string& eventName,
                          Action onSuccess);
  void UpdateTeamSchedule(const std::string& teamCode, const std::string& teamEventSeqNo,
                          const std::string& teamEventDate, const std::string& teamEventName,
                          const std::string& teamEventTypeCode, Action onSuccess);
  void DeleteTeamSchedule(const std::string& teamCode, const std::string& teamEventSeqNo, Action onSuccess);
  // The event number is not sent: the whole series goes.
  void DeleteAllTeamSchedule(const std::string& teamCode, const std::string& teamEventSeqNo, Action onSuccess);
  // Coins, purchases and the daily access mission. The purchases hand on the refusal's reply text.
  void GetOrUseCoin(const std::string& usageName, const std::string& usageTypeCode, OnSuccess onSuccess,
                    Action onFailure);
  void BuyAssetUsingMCoin(std::int32_t itemStoreSeq, const std::string& groupCode, const std::string& typeCode,
                          std::int32_t assetSeq, OnSuccess onSuccess, OnFailure onFailure);
  // One asset per type code, sent in the order given.
  void BuyAvatarAssetUsingMCoin(std::int32_t itemStoreSeqNo,
                                const std::vector<std::pair<std::string, std::int32_t>>& itemStoreSeqs,
                                OnSuccess onSuccess, OnFailure onFailure);
  void BuyItemUsingMCoin(const std::string& itemStoreSeq, const std::string& groupCode, const std::string& typeCode,
                         const std::string& itemSeq, OnSuccess onSuccess, Action onFailure);
  void GetDailyAccessMission(OnTypedSuccess<DailyAccessResult> onSuccess, Action onFailure);
  void SetDailyAccessMission(std::int32_t accessDayNo, Action onSuccess, Action onFailure);
  // Letters, post-its and work memos (NetworkManagerMemo.cpp).
  void GetMessageInfomation(const std::string& memoSeqNo, OnTypedSuccess<GetMessageInfomationResult> onSuccess,
                            Action onFailure);
  void UpdateMessageReadYN(const std::string& messageSeqNo, const std::string& messageReceiveUserSeqNo,
                           const std::string& messageSendUserSeqNo, bool messageReadYN, Action onSuccess);
  void GetMemoInfomation(const std::string& memoSeqNo, OnTypedSuccess<GetMemoInfomationResult> onSuccess,
                         OnFailure onFailure);
  void CreateTextMemo(const std::string& userSeqNo, const std::string& textContent, const std::string& xPos,
                      const std::string& yPos, const std::string& zPos, Action onSuccess, Action onFailure);
  void UpdateMemoReadYN(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                        const std::string& memoSendUserSeqNo, bool memoReadYN, Action onSuccess);
  void DeleteMemo(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                  const std::string& memoSendUserSeqNo, Action onSuccess, Action onFail);
  void CreateWorkMemo(const std::string& userSeqNo, const std::string& workMemoTextContent, Action onSuccess,
                      Action onFailure);
  void GetWorkMemoInfomation(const std::string& workMemoSeqNo, OnTypedSuccess<GetWorkMemoInfomationResult> onSuccess,
                             Action onFailed);
  // Only from the signed-in user's received memos: the receiver sent is always the own user.
  void DeleteWorkMemo(const std::string& workMemoSeqNo, const std::string& workMemoSendUserSeqNo, Action onSuccess,
                      Action OnFailure);
  // Requests without callbacks: their replies are dropped.
  void GetReceiveWorkMemoListByPage(const std::string& pageNo, const std::string& itemCountPage);
  void GetSendWorkMemoListByPage(const std::string& pageNo, const std::string& itemCountPage);
  void UpdateWorkMemoReadYN(const std::string& workMemoSeqNo, const std::string& workMemoReceiveUserSeqNo,
                            const std::string& workMemoSendUserSeqNo, bool workMemoReadYN);
  // The emoji sends attach the record as the JSON file "glimmet.glimmet" of the part "glimmetFile".
  void CreateGlimmetMemo(const std::string& userSeqNo, const std::string& textContent, const std::string& xPos,
                         const std::string& yPos, const std::string& zPos, const GlimmetData& data, Action onSuccess,
                         Action onFailure);
  void CreateMessageGlimmet(const std::string& userSeqNo, const std::string& textContent, const GlimmetData& data,
                            Action onSuccess, Action onFailure);
  void CreateWorkMemoGlimmet(const std::string& userSeqNo, const std::string& workMemoTextContent,
                             const GlimmetData& data, Action onSuccess, Action onFailure);
  // The emoji contents the server makes of a text.
  void GetGlimmetContents(const std::string& contents, OnSuccess onSuccess, Action onFailure);
  // Meeting rooms, board posts and the TV channels (NetworkManagerMeetingRoom.cpp).
  // onFailure gets the server's "code" of the refusal.
  void CreateMeetingRoomReservation(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                                    const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                                    const std::string& meetingDate, const std::string& meetingName,
                                    const std::string& meetingStartDatetime, const std::string& meetingEndDatetime,
                                    Action onSuccess, OnFailure onFailure);
  void OnFailureCreateMeetingRoomRerservation(const std::string& replyText, const OnFailure& onFailure);
  // Empty floor and module texts ask for the whole catalogue.
  void GetMeetingRoomList(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                          const std::string& officeModuleNo, OnTypedSuccess<AllMeetingRoomInfo> onSuccess,
                          Action onFailure);
  // These two ask within the own organisation.
  void GetMeetingRoomReservation(const std::string& officeFloorNo, const std::string& officeModuleNo,
                                 const std::string& meetingRoomSeqNo, const std::string& meetingDate,
                                 OnTypedSuccess<GetMeetingRoomReservationResult> onSuccess, Action onFailure);
  void GetMyMeetingRoomReservation(const std::string& meetingYear, const std::string& meetingMonth,
                                   OnTypedSuccess<GetMyMeetingReservationResult> onSuccess, Action onFailure);
  void SetMeetingRoomReservation(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                                 const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                                 const std::string& meetingSeqNo, const std::string& meetingDate,
                                 const std::string& meetingName, Action onSuccess, Action onFailure);
  void DeleteMeetingRoomReservation(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                                    const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                                    const std::string& meetingSeqNo, const std::string& meetingDate,
                                    const std::string& meetingName, Action onSuccess, Action onFailure);
  void CreatePost(const std::string& boardSeqNo, const std::string& postTitleName,
                  const std::string& postDetailContent, bool postNotificationYn, Action onSuccess, Action onFailure);
  // A visitor's comment to the board of the campus store ("3"), cafe ("4") or restaurant ("5").
  void FeedbackToStore(const std::string& postTitleName, const std::string& postDetailContent, Action onSuccess,
                       Action onFailure);
  void FeedbackToCafe(const std::string& postTitleName, const std::string& postDetailContent, Action onSuccess,
                      Action onFailure);
  void FeedbackToRestaurant(const std::string& postTitleName, const std::string& postDetailContent, Action onSuccess,
                            Action onFailure);
  void GetPlimoraTvList(OnTypedSuccess<StreamingListResult> onSuccess, Action onFailure);
  void GetPlimoraTvInformation(const std::string& tvSeqNo, Action onSuccess, Action onFailure);
  // Media rooms, minigames, the item store, the inventory and creator assets (NetworkManagerStore.cpp).
  void CreateMediaRoom(OnSuccess onSuccess, Action onFailure);
  // assetSeqNo: the room owner's user number.
  void GetMediaRoom(const std::string& assetSeqNo, OnSuccess onSuccess, Action onFailure);
  // As GetMediaRoom; the failure hears whether the backend answered that the user has no room (404),
  // as against a network or other failure.
  void GetMediaRoomOrNotFound(const std::string& userSeqNo, OnSuccess onSuccess,
                              std::function<void(bool notFound)> onFailure);
  // The description goes only with the report type "4804".
  void MediaAssetReport(const std::string& mediaAssetSeqNo, const std::string& ownerUserSeqNo,
                        const std::string& reportTypeCode, const std::string& reportDescriptionContent,
                        Action onSuccess, Action onFailure);
  void GetFarm(const std::string& userSeqNo, OnSuccess onSuccess, Action onFailure);
  // As GetFarm; the failure hears whether the backend answered that the user has no farm (404).
  void GetFarmOrNotFound(const std::string& userSeqNo, OnSuccess onSuccess,
                         std::function<void(bool notFound)> onFailure);
  void GetBumpyraceHighScore(OnSuccess onSuccess, Action onFailure);
  void SetBumpyraceHighScore(std::int32_t highScore, OnSuccess onSuccess, Action onFailure);
  void GetItemStoreList(OnSuccess onSuccess, Action onFailure);
  void GetItemStoreAssetListByPage(OnSuccess onSuccess, Action onFailure);
  void GetUserInventory(OnSuccess onSuccess, Action onFailure);
  void GetUccContentAssetListByPage(OnSuccess onSuccess, Action onFailure);
  void DeleteUccContentAsset(const std::string& assetSeqNo, Action onSuccess, Action onFailure);
  void UccContentAssetAcceptYn(const std::string& assetGroupCode, const std::string& assetTypeCode,
                               const std::string& assetSeqNo, const std::string& assetStatusCode, Action onSuccess,
                               Action onFailure);
  void SetUccContentAssetAcceptYn(const std::string& assetGroupCode, const std::string& assetTypeCode,
                                  const std::string& assetSeqNo, const std::string& assetStatusCode, Action onSuccess,
                                  Action onFailure);
  void GetUccContentAssetAdminListByPage(const std::string& assetGroupCode, const std::string& assetTypeCode,
                                         const std::string& assetStatusCode, Action onSuccess, Action onFailure);
  // Sends the room of the signed-in user.
  void SetMediaRoom(const MediaRoomInfo& mediaRoomInfo, Action onSuccess, Action onFailure);
  // The farm state goes as the file "userfarm.mibofarm"; no state makes an empty farm.
  void PostMiboFarm(const std::string& url, const std::string& userSeqNo, std::optional<std::string> data,
                    Action onSuccess, Action onFailure);
  // An empty farm ("MiniGame/CreateFarm"): the signed-in user's, or the given user's.
  void CreateFarm(Action onSuccess, Action onFailure);
  void CreateFarm(const std::string& userSeqNo, Action onSuccess, Action onFailure);
  // Saves the signed-in user's farm ("MiniGame/SetFarm"). When the backend has no farm to save into
  // (404) the farm is created holding `data`, and the callbacks follow that request.
  void UpdateFarm(const std::string& data, Action onSuccess, Action onFailure);
  void GetAndDownloadItemStoreAsset(const std::string& groupCode, const std::string& typeCode,
                                    std::int32_t assetSeqNo, OnSuccess onSuccess, Action onFailure);
  void GetAndDownloadUccContentAsset(const std::string& assetSeqNo, OnSuccess onSuccess, Action onFailure);
  // The icon and the bundle both go under the file name assetName + ".gsset".
  void UploadUccContentAsset(const std::string& assetName, const std::string& assetTypeCode,
                             const std::string& assetDescriptionContent, Engine::Bytes assetData,
                             Engine::Bytes assetImageData, const std::string& assetPriceTypeCode,
                             const std::string& assetPriceMCoin, Action onSuccess, Action onFailure);
  void UpdateUccContentAsset(const std::string& assetSeqNo, const std::string& assetTypeCode,
                             const std::string& changeAssetGroupCode, const std::string& changeAssetTypeCode,
                             const std::string& assetName, const std::string& assetDescriptionContent,
                             Engine::Bytes assetData, Engine::Bytes assetImageData,
                             const std::string& assetPriceMCoin, Action onSuccess, Action onFailure);
  // The use count travels AES-encrypted; nothing is sent when it cannot be (onFailure).
  void UseInventoryItem(const std::string& groupCode, const std::string& typeCode, std::int32_t itemSeq,
                        std::int32_t useCount, OnSuccess onSuccess, Action onFailure);
  // R&D play documents and their feedback (NetworkManagerRndPlay.cpp).
  void GetRndPlay(const std::string& rndPlayYear, const std::string& rndPlayMonth,
                  OnTypedSuccess<GetRndPlayResult> onSuccess, Action onFailure);
  void GetNewestRndPlay(OnTypedSuccess<GetRndPlayResult> onSuccess, Action onFailure);
  void GetRndPlayFeedback(const std::string& rndPlaySeqNo, OnTypedSuccess<GetRndPlayFeedbackResult> onSuccess,
                          Action onFailure);
  void SetRndPlayFeedback(const std::string& rndPlaySeqNo, const std::string& feedbackCode, Action onSuccess,
                          Action onFailure);
  void OnSuccessPlimoraTvList(const StreamingListResult& result, const OnTypedSuccess<StreamingListResult>& onSuccess);

  void Update() override;

  // Real time at which the last token check started.
  float TEST_LastRefreshTime() const { return _lastRefreshTime; }

 private:
  struct PostCall;
  // Reads a 2xx reply for its callback; false when it does not fit.
  using ReplyReader = std::function<bool(Engine::JsonNode reply)>;

  Engine::Routine Exchange(std::shared_ptr<const PostCall> call);
  void Deliver(const PostCall& call, long status, std::string_view body);
  void Fail(const PostCall& call, long status, std::string_view body);
  // What the failure path hears: the HTTP status (0 when no reply came) and the reply text.
  using FailureSink = std::function<void(long status, const std::string& replyText)>;
  static FailureSink SinkOf(OnFailure onFailure);
  // A 2xx reply whose envelope code is not 200 goes to the failure path: no caller reads the code
  // of a success, and the ones that read codes do so in their failure adapters.
  std::shared_ptr<const PostCall> MakeCall(std::string url, Engine::WebForm query, ReplyReader reader,
                                           FailureSink onFailure, bool useNetworkLoading) const;
  // The untyped request for a caller that tells refusals apart by their status.
  Engine::Routine PostRoutineWithStatus(std::string url, Engine::WebForm query, OnSuccess onSuccess,
                                        FailureSink onFailure, bool isOnlyResultValue, bool useNetworkLoading);
  static ReplyReader UntypedReader(OnSuccess onSuccess, bool isOnlyResultValue);
  static void LogUnreadable(const std::string& what, const Engine::Status& status);

  Engine::Routine DownloadFileRoutine(std::string url, std::filesystem::path target, OnDownloaded action,
                                      std::function<void()> onfailed);
  void StartDownloadFile(std::string url, std::string fileName, std::filesystem::path folder, bool makeFolder,
                         OnDownloaded action, std::function<void()> onfailed, std::string extension);
  using BufferReader = std::function<bool(std::string_view body)>;
  Engine::Routine DownloadBufferRoutine(std::string url, BufferReader reader, std::function<void()> onFail);
  void Authorize(Engine::WebRequest& request) const;
  Engine::Routine DownloadOutfitThumbnails(std::shared_ptr<AvatarSet> set, GetAvatarResult info, OnAvatarSet onSuccess);
  Engine::Routine DownloadPicture(std::string url, OnPicture onSuccess, std::function<void()> onFailed);
  Engine::WebForm AvatarForm(const AvatarSet& set) const;

  void ReportUsage(const char* path, const char* codeField, const std::string& code, std::string_view usageCode,
                   std::function<void()> onFinish);
  UsageReport SpaceUsage();
  UsageReport MenuUsage();
  void ShowCommonPopup(std::string content, std::function<void()> onConfirm);
  void ShowWarningPopup(std::string content, std::string semicontent);

  void DrainExecutionQueue();
  void ClearSessionMirror();

  std::string _userSeqNo;
  std::string _userNickname;
  std::string _accessToken;
  std::string _refreshToken;
  std::string _accessTokenExpireAt;
  std::string _refreshTokenExpireAt;
  int _postsInFlight = 0;
  UsageReport _spaceUsage = SpaceUsage();
  UsageReport _menuUsage = MenuUsage();
  bool _userTutorialCompleteYn = false;
  std::shared_ptr<Engine::Texture2D> _userProfileImg;
  float _lastRefreshTime = 0;
  bool _creatingSpaceStorage = false;

  // ---- sign-in state, homes and grounds ----
  void LeaveAndClearUsage();
  void DownloadTwinHomeInto(const Engine::JsonValue& lookup, std::filesystem::path folder,
                            std::function<void()> onSuccess, std::function<void()> onFailure);
  // The home folder of a user: the own one, or a visited host's; null when it cannot be named.
  std::optional<std::filesystem::path> HomeFolderOf(const std::string& userSeqNo) const;
  void DownloadGroundInto(std::string url, std::string groundFileName, std::filesystem::path folder,
                          std::function<void()> onSuccess, std::function<void()> onFailure);
  Engine::Routine DownloadGroundsRoutine(GetGroundListResult list, std::filesystem::path folder,
                                         std::function<void()> onSuccess);
  void UpdateGroundOfType(std::string groundFileName, std::filesystem::path jsonfilePath, bool isFamilyHome,
                          std::function<void()> onSuccess, std::function<void()> onFailure);
  void HoldGroundList(const std::string& userSeqNo, std::optional<GetGroundListResult> list);
  Engine::Routine DownloadSpaceStorageRoutine(GetSpaceStorageResult result);

  std::optional<GetGroundListResult> _currentGroundList;
  std::optional<GroundServerData> _familyGroundData;
  std::optional<GetGroundListResult> _myGroundList;
  std::optional<GroundServerData> _myFamilyGroundData;
  bool _tokenCheckRunning = false;
  bool _loggingOut = false;

  struct ExecutionQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
  };
  std::shared_ptr<ExecutionQueue> _executionQueue = std::make_shared<ExecutionQueue>();
};

// ---- templates -----------------------------------------------------------------------------------

template <class T>
Engine::WebForm NetworkManager::GetQuery(const std::vector<std::pair<std::string, T>>& entries,
                                         bool addUserSeq) const {
  Engine::WebForm form;
  for (const auto& [name, value] : entries) {
    if (addUserSeq && name == "userSeqNo") continue;
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      form.AddField(name, std::string(value));
    } else {
      form.AddField(name, std::to_string(value));
    }
  }
  if (addUserSeq) form.AddField("userSeqNo", _userSeqNo);
  return form;
}

}  // namespace Plimora::Network
