// Invite links: the address of a user's invitation, its long deep link, the short link the backend
// registers for it, and the opened links, whose inviter the user confirms before befriending.
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/platform/DynamicLinks.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Used both to build the invite address and to check an opened link, so the two sides agree on the
// scheme.
constexpr std::string_view kSecureScheme = "https://";

}  // namespace

void CloudServicesManager::GenerateInviteFriendMsg(std::int32_t userSeqNo,
                                                   IGeneratedDynamicLinkCallback* shortDLinkCallback) {
  const std::string address =
      std::string(kSecureScheme) + mRedirectUrlHost + mRedirectUrlPath + mRedirectUrlQuery + std::to_string(userSeqNo);
  GetDynamicLinkShortUrl(GetDynamicLinkLongUrl(address), shortDLinkCallback).Forget();
}

std::string CloudServicesManager::GetDynamicLinkLongUrl(const std::string& sendUrl) const {
  Engine::DynamicLinkComponents parts;
  parts.link = sendUrl;
  parts.domainUriPrefix = mDLinkUrlPrefix;
  // The minimum versions given here and on the next line appear in the long link as imv=1.3.0 and
  // amv=48.
  parts.ios = {mIOSAppPackageName, "1.3.0", mAppStoreId};
  parts.android = {mAndroidAppPackageName, mStorePageUrl, 48};
  return Engine::DynamicLinks::BuildLongLink(parts) + "&ofl=" + oflUrl + "&efr=1";
}

// The long link is taken by value because it is used again after the wait, when the caller's
// string is gone.
Engine::Task<> CloudServicesManager::GetDynamicLinkShortUrl(std::string longDynamicLinkUri,
                                                            IGeneratedDynamicLinkCallback* dLinkCallback) {
  // A callback that is also an engine object is watched through a Ref, so its destruction during
  // the wait is noticed. Other callbacks cannot be watched and must outlive the request.
  Engine::Ref<Engine::Object> object(dynamic_cast<Engine::Object*>(dLinkCallback));
  const bool isObject = object.get() != nullptr;
  std::optional<Network::InviteURL> answer =
      co_await Network::MiboNetworkManager::Instance().SetUserInviteUrl(longDynamicLinkUri);
  // The raw pointer says nothing about a destroyed object, so the Ref is asked again after the
  // wait and before any call through the pointer.
  if (!dLinkCallback || (isObject && !object.get())) co_return;
  // No answer, an answer without url and an empty url all go to the error callback, which gets the
  // long link back.
  if (answer && answer->url && !answer->url->empty()) {
    Engine::Debug::Log("Success generated short link => " + *answer->url);
    dLinkCallback->OnGeneratedShortUrlCallBack(*answer->url);
  } else {
    Engine::Debug::LogError("Failed generated short url => " + longDynamicLinkUri);
    dLinkCallback->OnErrorCallback(longDynamicLinkUri, nullptr);
  }
}

// Reading clears the number, so one link is acted on once; -1 means that no inviter is waiting.
std::int32_t CloudServicesManager::GetLastInviteUserID() {
  const std::int32_t inviter = mInviteUserSeqId;
  mInviteUserSeqId = -1;
  return inviter;
}

std::optional<std::int32_t> CloudServicesManager::ParseInviteLink(const std::string& url) const {
  if (!url.starts_with(kSecureScheme)) return std::nullopt;
  const std::string rest = url.substr(kSecureScheme.size());
  const std::size_t pathAt = rest.find('/');
  if (pathAt == std::string::npos) return std::nullopt;
  // Searched from the path on, so queryAt - pathAt below cannot wrap around.
  const std::size_t queryAt = rest.find('?', pathAt);
  const std::string host = rest.substr(0, pathAt);
  const std::string path = rest.substr(pathAt, queryAt == std::string::npos ? std::string::npos : queryAt - pathAt);
  // Host and path are compared whole, so plimora.app.evil and /invites do not match.
  if (host != mRedirectUrlHost || path != mRedirectUrlPath || queryAt == std::string::npos) return std::nullopt;
  std::string query = rest.substr(queryAt);
  if (std::size_t fragment = query.find('#'); fragment != std::string::npos) query.resize(fragment);
  if (!query.starts_with(mRedirectUrlQuery)) return std::nullopt;
  const std::string digits = query.substr(mRedirectUrlQuery.size());
  std::int32_t number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must use up the rest of the query: 7x stops early, 99999999999 does not fit 32
  // bits, and both are refused, as is a further parameter behind the number.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

void CloudServicesManager::OnLinkReceived(const std::string& url) {
  std::optional<std::int32_t> inviter = ParseInviteLink(url);
  if (!inviter) {
    Engine::Debug::LogWarning("[OnLinkReceived] not an invite link, ignored");
    return;
  }
  // Kept first, so the number is there for GetLastInviteUserID() if nobody is signed in; a later
  // link replaces an earlier one.
  mInviteUserSeqId = *inviter;
  // Signed out, the lobby takes the number after sign-in.
  if (!Network::MiboNetworkManager::Instance().GetUserData().IsSignIn()) return;
  // Taken back before the question is asked, otherwise the lobby would find the same invitation a
  // second time.
  mInviteUserSeqId = -1;
  ConfirmBeFriend(*inviter).Forget();
}

Engine::Task<> CloudServicesManager::ConfirmBeFriend(std::int32_t inviterUserSeqNo) {
  Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
  // Real users start at 1 here, which also drops the -1 that stands for no inviter.
  if (inviterUserSeqNo < 1) co_return;
  if (inviterUserSeqNo == client.GetUserData().userSeqNo()) {
    Engine::Debug::Log("[ConfirmBeFriend] the user's own invite link");
    co_return;
  }
  Network::ReqGetUserInformation request;
  request.userSeqNo = inviterUserSeqNo;
  std::optional<Network::ResGetUserInformation> inviter = co_await client.GetUserInformation(request);
  // The question names the inviter, so without a nickname there is nothing to ask and the link
  // ends here.
  if (!inviter || !inviter->nickname || inviter->nickname->empty()) {
    Engine::Debug::LogWarning("[ConfirmBeFriend] the inviter is not known, the link is ignored");
    co_return;
  }
  Engine::Ref<CloudServicesManager> self(this);
  const std::string seqNo = std::to_string(inviterUserSeqNo);
  const std::string nickname = *inviter->nickname;
  // Runs when the user confirms, possibly long after this coroutine has ended, hence the copied
  // strings and the Ref that is checked at that moment. The action gets the nickname as it came;
  // only the popup text uses the escaped form.
  UI::UIAction befriend([self, seqNo, nickname] {
    CloudServicesManager* manager = self.get();
    if (manager && manager->_beFriendAction) manager->_beFriendAction(seqNo, nickname);
    else Engine::Debug::LogWarning("[ConfirmBeFriend] no befriend flow to start");
  });
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
   UI::setContent(Engine::RichTextMarkup::Escape(nickname) + " 님이 친구 초대 링크를 보냈어요.\n친구로 추가할까요?") | UI::showCancelButton() |
   UI::addConfirmButtonClicked(befriend))
      ->Show();
}

}  // namespace Plimora
