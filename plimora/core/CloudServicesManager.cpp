// Start of the cloud services, the push token and its reports, the push setting, the frame step
// that hands one received message per frame to its handling, and the lifecycle hooks.
#include "plimora/core/CloudServicesManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/platform/CloudApp.h"
#include "engine/platform/DynamicLinks.h"
#include "engine/platform/PushMessaging.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {
namespace {

using Clock = CloudServicesManager::Clock;

// A message without a positive sent time counts as sent on arrival. Taken literally, a 0 would
// mean the clock's epoch, and a town invitation, fresh for 60 seconds, would look long expired.
Clock::time_point SentAt(const Engine::RemoteMessage& message) {
  if (message.sentTimeMs <= 0) return Engine::WallClock::Now();
  return Clock::time_point(std::chrono::milliseconds(message.sentTimeMs));
}

}  // namespace

CloudServicesManager::CloudServicesManager()
    : mDLinkUrlPrefix(AppSettings::Current().deepLinkPrefix),
      mRedirectUrlHost(AppSettings::Current().inviteLinkHost),
      oflUrl(AppSettings::Current().webHomeUrl),
      mStorePageUrl(AppSettings::Current().storePageUrl) {
  // HasToken() and WaitForToken() take anything other than "9603" for a real token, so this
  // placeholder has to be in place before either is asked.
  _inbox->SetToken(Code(PushSateCodes::NoTokenFromClientSDK));
  RegisterPushActions();
}

// A copy is a fresh, unstarted manager with the same deep-link settings.
CloudServicesManager::CloudServicesManager(const CloudServicesManager& other)
    : ISingleton(other),
      mAndroidAppPackageName(other.mAndroidAppPackageName),
      mIOSAppPackageName(other.mIOSAppPackageName),
      mDLinkUrlPrefix(other.mDLinkUrlPrefix),
      mRedirectUrlHost(other.mRedirectUrlHost),
      mRedirectUrlPath(other.mRedirectUrlPath),
      mRedirectUrlQuery(other.mRedirectUrlQuery),
      oflUrl(other.oflUrl),
      mAppStoreId(other.mAppStoreId),
      mStorePageUrl(other.mStorePageUrl) {
  // The copy has an inbox of its own, so token, queue and handles are not shared. Reactions are
  // registered anew: those added through AddFeaturePushAction come along, those set only on the
  // other manager do not.
  _inbox->SetToken(Code(PushSateCodes::NoTokenFromClientSDK));
  RegisterPushActions();
}

void CloudServicesManager::Initialize() {
  // The claim is made before the asynchronous check begins, so a second call during the check
  // already finds it taken.
  if (!_inbox->ClaimStart()) return;
  // Handlers share ownership of the inbox and may still write to it after the manager is
  // destroyed; the Ref merely turns empty then.
  std::shared_ptr<PushInbox> inbox = _inbox;
  Engine::Ref<CloudServicesManager> self(this);
  // Runs on the services' thread: only the inbox and the services are touched there.
  Engine::CloudApp::CheckAndFixDependenciesAsync([inbox, self](Engine::DependencyStatus status) {
    if (status != Engine::DependencyStatus::Available) {
      Engine::Debug::LogError("Could not resolve all cloud service dependencies: " +
                              std::string(Engine::DependencyStatusName(status)));
      // Gives the claim back so that a later Initialize() can try again.
      inbox->ReleaseStart();
      return;
    }
    // If the manager was destroyed during the check, OnDestroy has already removed its handles,
    // and handlers added now would have nobody to remove them.
    if (inbox->closed) return;
    Engine::CloudApp::SetCrashCollectionEnabled(true);
    inbox->tokenHandle = Engine::PushMessaging::AddTokenReceived([inbox](const std::string& token) {
      inbox->SetToken(token);
    });
    inbox->messageHandle = Engine::PushMessaging::AddMessageReceived([inbox](const Engine::RemoteMessage& message) {
      inbox->Receive(message.messageId, message.data, SentAt(message), true);
    });
    inbox->linkHandle = Engine::DynamicLinks::AddLinkReceived([self](const std::string& url) {
      // The befriend flow opens popups: main thread only.
      Engine::MainThread::Post([self, url] {
        // The Ref is resolved here, on the main thread, so a manager destroyed after the post is
        // simply skipped.
        if (CloudServicesManager* manager = self.get()) manager->OnLinkReceived(url);
      });
    });
    // Set last, so a true result from WaitForStart() means the token, message and link handlers
    // are all subscribed.
    inbox->SetStarted();
  });
}

Engine::Task<bool> CloudServicesManager::WaitForStart(double timeoutSec) {
  std::shared_ptr<PushInbox> inbox = _inbox;
  // A fixed deadline: called at 12.0 with a timeout of 5, the wait ends at 17.0 at the latest. A
  // failed dependency check does not end it early.
  const double end = Engine::Time::realtimeSinceStartupAsDouble() + timeoutSec;
  // A named awaiter: g++ 12 destroys a temporary one twice.
  auto started = Engine::WaitUntil(
      [inbox, end] { return inbox->IsStarted() || Engine::Time::realtimeSinceStartupAsDouble() >= end; });
  co_await started;
  // Read again because the wait also ends on timeout.
  co_return inbox->IsStarted();
}

Engine::Task<bool> CloudServicesManager::WaitForToken(double timeoutSec) {
  std::shared_ptr<PushInbox> inbox = _inbox;
  const std::string none = Code(PushSateCodes::NoTokenFromClientSDK);
  const double end = Engine::Time::realtimeSinceStartupAsDouble() + timeoutSec;
  auto tokenCame = Engine::WaitUntil(
      [inbox, none, end] { return inbox->Token() != none || Engine::Time::realtimeSinceStartupAsDouble() >= end; });
  co_await tokenCame;
  co_return inbox->Token() != none;
}

void CloudServicesManager::GetFCMToken() {
  std::shared_ptr<PushInbox> inbox = _inbox;
  Engine::PushMessaging::GetTokenAsync([inbox](const std::optional<std::string>& token) {
    // A missing or empty answer leaves the stored token as it was.
    if (token && !token->empty()) inbox->SetToken(*token);
  });
}

void CloudServicesManager::FetchFcmToken(std::function<void()> onFinishFetch) {
  // With push on but no token received yet, "9603" is what gets reported.
  const std::string token = GetActiveFCMPushBell() ? FCMToken() : Code(PushSateCodes::DeninedPush);
  Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  if (!client || !client->IsSignIn()) {
    // Callers may continue from this callback, so it must run even when nothing is sent; the
    // lifecycle hooks pass an empty one, hence the check.
    if (onFinishFetch) onFinishFetch();
    return;
  }
  client->SetFcmToken(token, onFinishFetch, onFinishFetch);
}

bool CloudServicesManager::GetActiveFCMPushBell() {
  // The first read also stores the default, so push starts switched on. Any stored text other than
  // "Y" counts as off.
  if (!Engine::PlayerPrefs::HasKey(kPushBellKey)) SetActiveFCMPushBell(true);
  return Engine::PlayerPrefs::GetString(kPushBellKey) == "Y";
}

// Only stores the choice; the backend hears of it at the next FetchFcmToken(). A failed save is
// logged and not returned to the caller.
void CloudServicesManager::SetActiveFCMPushBell(bool value) {
  Engine::PlayerPrefs::SetString(kPushBellKey, value ? "Y" : "N");
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[SetActiveFCMPushBell] " + saved.ToString());
}

void CloudServicesManager::Update() {
  const bool signedIn = Network::MiboNetworkManager::Instance().GetUserData().IsSignIn();
  // Passed on before the early return, so the inbox learns of a sign-out as well.
  _inbox->SetSignedIn(signedIn);
  if (!signedIn) return;
  // Three waiting messages need three frames to be taken. The next one does not wait for the
  // previous routine to finish, so several can be in progress together.
  if (std::optional<PushInbox::Received> message = _inbox->TakeOldest())
    StartCoroutine(HandleMessageRoutine(std::move(*message)));
}

// Resume reports like pause: reporting the real token there would undo a user's opt-out.
void CloudServicesManager::OnApplicationPause(bool /*paused*/) { FetchFcmToken({}); }

void CloudServicesManager::OnApplicationQuit() { FetchFcmToken({}); }

void CloudServicesManager::OnDestroy() {
  // Set before the handles are removed, so a dependency answer that comes later subscribes
  // nothing. Each exchange(0) takes the handle out, leaving 0 for a repeated call.
  _inbox->closed = true;
  Engine::PushMessaging::RemoveTokenReceived(_inbox->tokenHandle.exchange(0));
  Engine::PushMessaging::RemoveMessageReceived(_inbox->messageHandle.exchange(0));
  Engine::DynamicLinks::RemoveLinkReceived(_inbox->linkHandle.exchange(0));
}

// Without force the base clean-up is not even reached, so the manager and its subscriptions stay
// as they are.
bool CloudServicesManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
