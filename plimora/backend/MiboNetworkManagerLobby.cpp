// The app-start operations of the awaitable client: lobby counters, the new-push flag, the notices
// and popup posts of the start, content switches, code lists and the stored push messages.
#include <string>

#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

}  // namespace

// Passes std::nullopt, so the request has no form at all; the access token is the only thing sent
// along by this method.
Awaitable<ResGetLobbyInfo> MiboNetworkManager::GetLobbyInfo(OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetLobbyInfo>(Path(NetworkAPI::GetLobbyInfo), std::nullopt,
                                                       userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Has three outcomes: true, false, or an empty optional when no usable reply came. Endpoint::Call
// is used here to get the whole reply, because one that lacks its result is still an answer and
// must lead to false, not to an empty optional.
Awaitable<bool> MiboNetworkManager::GetNewPushYn(OnErrorAction onError) {
  // Built as a named local ahead of the co_await and then moved in, like the other forms here,
  // which keeps braced temporaries out of the awaited expression.
  QueryParameters fields{OwnSeqNo()};
  std::optional<PlimoraDataBase<ResSignIn::PushNoticeInfo>> reply =
      co_await Endpoint::Call<PlimoraDataBase<ResSignIn::PushNoticeInfo>>(
          Path(NetworkAPI::GetNewPushYn), std::move(fields), userData.accessToken(), std::move(onError),
          Refusal::Absorb);
  // Leaving before SetNewPushYn keeps the session's flag as it was when the call fails.
  if (!reply) co_return std::nullopt;
  // The result is tested before its flag is read. If it is absent, the null text is what gets
  // stored and converted below.
  const OptionalText newPushYn = reply->result ? reply->result->newPushYn : std::nullopt;
  // The session stores the text as sent, so an empty flag stays empty there although the caller
  // gets false.
  userData.SetNewPushYn(newPushYn);
  co_return PlimoraDataBaseExtension::StringToBool(newPushYn, false);
}

// Yields the notices alone; the other board fields, such as its number, are dropped.
Awaitable<std::vector<NoticePost>> MiboNetworkManager::GetNoticePostListForAppStart(OnErrorAction onError) {
  std::optional<PostListInBoard<NoticePost>> board = co_await Endpoint::Result<PostListInBoard<NoticePost>>(
      Path(NetworkAPI::GetNoticePostListForAppStart), std::nullopt, userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  if (!board) co_return std::nullopt;
  // The list is a member of a local, not a local itself, so without the explicit move it would be
  // copied.
  co_return std::move(board->list);
}

// The boards sit one level deeper than usual: the reply's result is an object that has a result of
// its own.
Awaitable<ResGetPopupPostListForAppStart::ResPostBoard> MiboNetworkManager::GetPopupPostListForAppStart(
    PopupPostTypeCodes popupTypeCode, OnErrorAction onError) {
  QueryParameters fields{{"popupTypeCode", std::to_string(static_cast<int>(popupTypeCode))}};
  std::optional<ResGetPopupPostListForAppStart> popups = co_await Endpoint::Result<ResGetPopupPostListForAppStart>(
      Path(NetworkAPI::GetPopupPostListForAppStart), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  if (!popups) co_return std::nullopt;
  // The inner result is itself optional and is returned as it is, so a reply of {} gives the
  // caller nothing rather than boards without posts.
  co_return std::move(popups->result);
}

Awaitable<ContentStatusList> MiboNetworkManager::GetContentStatus(OnErrorAction onError) {
  co_return co_await Endpoint::Result<ContentStatusList>(Path(NetworkAPI::GetContentStatus), std::nullopt,
                                                         userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The enum needs its Network:: prefix because inside the class the plain name GetCodeList means
// this method. Its value is sent as decimal text; AINPCCategoryCode goes out as 60.
Awaitable<CodeList> MiboNetworkManager::GetCodeList(Network::GetCodeList groupType, OnErrorAction onError) {
  QueryParameters fields{{"groupCode", std::to_string(static_cast<int>(groupType))}};
  co_return co_await Endpoint::Result<CodeList>(Path(NetworkAPI::GetCodeList), std::move(fields),
                                                userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The callback type differs from that of the other operations here: it receives the exception. A
// refusal is absorbed, so it is logged without reaching the callback.
Awaitable<PushNotification> MiboNetworkManager::GetPushNotiListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                      OnErrorWithException onError) {
  QueryParameters fields{{"pageNo", std::to_string(pageNo)}, {"itemCountPage", std::to_string(itemCountPage)}};
  co_return co_await Endpoint::Result<PushNotification>(Path(NetworkAPI::GetPushNotiListByPage), std::move(fields),
                                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Returns a plain bool instead of an optional, so a refusal is simply false.
Engine::Task<bool> MiboNetworkManager::UpdatePushNotiReadYN(std::vector<std::int32_t> pushMessageSeqNo, bool readYn,
                                                            OnErrorAction onError) {
  // All numbers travel in one field as JSON text: 3 and 7 become [3,7]. An empty vector becomes []
  // and the request is still sent.
  QueryParameters fields{{"pushMessageSeqNo", Engine::Json::ToJson(pushMessageSeqNo)},
                         {"readYn", PlimoraDataBaseExtension::BoolToString(readYn)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::UpdatePushNotiReadYN), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
