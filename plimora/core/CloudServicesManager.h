// CloudServicesManager: the app's side of the push-messaging, deep-link and crash-report services.
// It starts them, keeps the push token and reports it to the backend, takes push messages from the
// push service's thread and handles one per frame by its push type code while the user is signed
// in, builds invite links and receives opened ones. A service that refuses a clean-up without force
// (ISingleton); main thread only (the services' handlers only touch the shared PushInbox).
//
//   CloudServicesManager* cloud = CloudServicesManager::Instance();
//   cloud->Initialize();
//   bool started = co_await cloud->WaitForStart(5);        // bounded: never waits for ever
//   cloud->FetchFcmToken([] { Continue(); });              // the token, or "9602" with push off
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/WallClock.h"
#include "plimora/core/ISingleton.h"
#include "plimora/core/IGeneratedDynamicLinkCallback.h"
#include "plimora/core/PushInbox.h"

namespace Plimora {

class CloudServicesManager : public ISingleton<CloudServicesManager> {
 public:
  // Sent as decimal text in place of a token.
  enum class PushSateCodes : std::int32_t {
    NoAutoLoginOrLogout = 9601,
    DeninedPush = 9602,
    NoTokenFromClientSDK = 9603,
    EditorUser = 9604,
    Etc = 9605,
  };
  using MessageData = PushInbox::MessageData;
  using Clock = PushInbox::Clock;
  // A feature's reaction to one push type: the message's data and the time it was sent.
  using PushAction = std::function<void(const MessageData& data, Clock::time_point sentAt)>;
  using BeFriendAction = std::function<void(const std::string& userSeqNo, const std::string& nickname)>;

  static constexpr std::string_view kPushBellKey = "IsActiveFcmPushBell";
  // A town invitation counts as fresh for this long after it was sent.
  static constexpr std::chrono::seconds kSpaceInviteLifetime{60};
  static constexpr const char* kEmptyMessageId = "00000000-0000-0000-0000-000000000000";

  // Deep-link settings, fixed for a build; the addresses are configuration (AppSettings).
  std::string mAndroidAppPackageName = "com.nq.plimora";
  std::string mIOSAppPackageName = "com.nq.plimora";
  std::string mDLinkUrlPrefix;
  std::string mRedirectUrlHost;
  std::string mRedirectUrlPath = "/invite";
  std::string mRedirectUrlQuery = "?userId=";
  std::string oflUrl;
  std::string mAppStoreId = "1600000000";
  std::string mStorePageUrl;

  CloudServicesManager();
  CloudServicesManager(const CloudServicesManager& other);

  // ---- start and token (CloudServicesManager.cpp) ----
  // Starts the three services; the answer comes from the services' thread. A second call while a
  // start is under way or done does nothing (handlers are subscribed once).
  void Initialize();
  bool IsInitialized() const { return _inbox->IsStarted(); }
  bool HasToken() const { return FCMToken() != Code(PushSateCodes::NoTokenFromClientSDK); }
  std::string FCMToken() const { return _inbox->Token(); }
  // Bounded waits for the start scene: true once started (or holding a token) within the time.
  Engine::Task<bool> WaitForStart(double timeoutSec);
  Engine::Task<bool> WaitForToken(double timeoutSec);
  // Asks the push service for the token; stored when it comes.
  void GetFCMToken();
  // Reports the token, or "9602" while push messages are off; onFinishFetch runs on success and on
  // failure (at once when nobody is signed in on the callback client).
  void FetchFcmToken(std::function<void()> onFinishFetch);
  static bool GetActiveFCMPushBell();
  static void SetActiveFCMPushBell(bool value);
  static std::string Code(PushSateCodes code) { return std::to_string(static_cast<std::int32_t>(code)); }

  // ---- push messages (CloudServicesManagerPush.cpp) ----
  void HandleMessage(const MessageData& data, Clock::time_point sentAt = Engine::WallClock::Now());
  Engine::Routine HandleMessageRoutine(PushInbox::Received message);
  Engine::Task<> RegisterSurpriseEvent(std::string missionSeqNo, std::string missionRewardTextContent,
                                       std::string missionRewardImageFilePath);
  // Queues a message as if received, without "isLogin"; an empty id, empty data or an id already
  // held is ignored.
  void MessageSimulate(const std::string& messageId, const MessageData& messageData);
  // The reaction of a feature service to its push type; replaces one set before.
  void SetPushAction(std::string pushTypeCode, PushAction action);
  // A feature's reaction to its push type, kept for every manager made from now on and set on the
  // live one: the base reaches the feature without including it.
  static void AddFeaturePushAction(std::string pushTypeCode, PushAction action);
  bool HasPushAction(const std::string& pushTypeCode) const { return _pushActions.contains(pushTypeCode); }
  static bool IsFreshSpaceInvite(Clock::time_point sentAt, Clock::time_point now) {
    return now - sentAt < kSpaceInviteLifetime;
  }
  std::size_t PendingMessageCount() const { return _inbox->Count(); }
  // A plain common popup with an optional second line.
  static void ShowCommonPopup(const std::string& content, const std::string& semicontent = {});

  // ---- invite links (CloudServicesManagerLinks.cpp) ----
  // The callback may be an engine object: it is not called once destroyed.
  void GenerateInviteFriendMsg(std::int32_t userSeqNo, IGeneratedDynamicLinkCallback* shortDLinkCallback);
  std::string GetDynamicLinkLongUrl(const std::string& sendUrl) const;
  Engine::Task<> GetDynamicLinkShortUrl(std::string longDynamicLinkUri, IGeneratedDynamicLinkCallback* dLinkCallback);
  std::int32_t GetLastInviteUserID();
  // Shows who invites and starts the befriend flow only when the user confirms; nothing for the
  // user's own number, a number below 1 or an inviter the backend does not know.
  Engine::Task<> ConfirmBeFriend(std::int32_t inviterUserSeqNo);
  // The social service's befriend flow, which a confirmed invite link starts with the inviter's
  // number and nickname (RegisterPushActions installs the member service's).
  void SetBeFriendAction(BeFriendAction action) { _beFriendAction = std::move(action); }
  // The inviter's number of an invite link; none for any other address.
  std::optional<std::int32_t> ParseInviteLink(const std::string& url) const;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  bool CleanUp(bool force) override;

 private:
  void OnLinkReceived(const std::string& url);
  void RefreshNewPush();
  bool IsOwnUser(const std::string& userSeqNo) const;
  // The feature services' reactions, set once when a manager is made (CloudServicesManagerActions.cpp).
  void RegisterPushActions();

  std::shared_ptr<PushInbox> _inbox = std::make_shared<PushInbox>();
  std::int32_t mInviteUserSeqId = -1;
  std::map<std::string, PushAction> _pushActions;
  BeFriendAction _beFriendAction;
  int _tokenHandle = 0;
  int _messageHandle = 0;
  int _linkHandle = 0;
};

}  // namespace Plimora
