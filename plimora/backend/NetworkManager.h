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

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/WebForm.h"
#include "plimora/backend/AvatarRecords.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/core/ISingleton.h"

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
  // API_ENDPOINT without its trailing "/": relative file paths follow it unchanged.
  static std::string DownloadPath();

  // ---- session mirror (filled and cleared by the sign-in state) ----
  bool IsSignIn() const { return !_userSeqNo.empty(); }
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
  const std::string& CurrentSpaceCode() const { return _currentSpaceCode; }
  const std::string& CurrentMenuCode() const { return _currentMenuCode; }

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
  Engine::WebForm GetQuery(const R& record, bool addUserSeq) const {
    return GetQuery(Engine::Json::ToValue(record), addUserSeq);
  }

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
  void ClearCurrentSpaceCode() { _currentSpaceCode.clear(); }
  void CreateUserMenuUsage(const std::string& menuCode);
  void CreateUserMenuIn(const std::string& menuCode);
  void CreateUserMenuOut(std::function<void()> onFinishAction);
  void CreateUserMenuOut(const std::string& targetMenuCode);
  void ClearCurrentMenuCode() { _currentMenuCode.clear(); }
  // The whole envelope goes to onSuccess; its "result" holds the code's record.
  void GetCode(const std::string& groupCode, const std::string& code, OnSuccess onSuccess,
               std::function<void()> onFailure);

  // ---- sign-in state (the part the callback core needs) ----
  // Copies the new session of the awaitable client's record into the mirror and raises OnSigninEvent.
  void OnSuccessSigninFromSignIn();
  // The logout the error codes and the session-expired popup start.
  Engine::Routine LogOutRoutine(std::function<void()> onSuccessLogout);
  void SignOutAndRevoke(std::function<void()> onSuccessLogout);
  // The token check started every REFRESH_CHECK_PERIOD_SEC of real time while signed in.
  Engine::Task<> MaybeRefreshAccessToken();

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

  // ---- space storage ----
  void CreateSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure);
  void GetSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure);

  void Update() override;

  // Real time at which the last token check started.
  float TEST_LastRefreshTime() const { return _lastRefreshTime; }

 private:
  struct PostCall;
  // Reads a 2xx reply for its callback; false when it does not fit.
  using ReplyReader = std::function<bool(const Engine::JsonValue& reply)>;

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

  void ReportSpace(const std::string& spaceCode, std::string_view usageCode, std::function<void()> onFinish);
  void ReportMenu(const std::string& menuCode, std::string_view usageCode, std::function<void()> onFinish);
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
  std::string _currentSpaceCode;
  std::string _currentMenuCode;
  bool _userTutorialCompleteYn = false;
  std::shared_ptr<Engine::Texture2D> _userProfileImg;
  float _lastRefreshTime = 0;
  bool _creatingSpaceStorage = false;

  struct ExecutionQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
  };
  std::shared_ptr<ExecutionQueue> _executionQueue = std::make_shared<ExecutionQueue>();
};

// ---- templates -----------------------------------------------------------------------------------

template <class T>
Engine::Routine NetworkManager::PostRoutine(std::string url, Engine::WebForm query, OnTypedSuccess<T> onSuccess,
                                            OnFailure onFailure, bool /*isOnlyResultValue*/,
                                            bool useNetworkLoading) {
  ReplyReader reader = [onSuccess = std::move(onSuccess), url](const Engine::JsonValue& reply) {
    Engine::Result<Result<T>> typed = Engine::Json::FromValue<Result<T>>(reply);
    if (!typed) {
      LogUnreadable(url, typed.status());
      return false;
    }
    if (onSuccess) onSuccess(typed->result ? *typed->result : T{});
    return true;
  };
  return Exchange(
      MakeCall(std::move(url), std::move(query), std::move(reader), SinkOf(std::move(onFailure)), useNetworkLoading));
}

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

template <class T>
void NetworkManager::DownloadBuffer(std::string url, std::function<void(const T&)> downloadAction,
                                    std::function<void()> onSuccess, std::function<void()> onFail) {
  BufferReader reader = [url, downloadAction = std::move(downloadAction),
                         onSuccess = std::move(onSuccess)](std::string_view body) {
    Engine::Result<T> record = Engine::Json::FromJson<T>(body);
    if (!record) {
      Engine::Debug::LogError("[DownloadBuffer] url: " + url + ", type: " + TypeName<T>() + ", " +
                              record.status().message());
      return false;
    }
    if (downloadAction) downloadAction(*record);
    if (onSuccess) onSuccess();
    return true;
  };
  StartCoroutine(DownloadBufferRoutine(std::move(url), std::move(reader), std::move(onFail)));
}

}  // namespace Plimora::Network
