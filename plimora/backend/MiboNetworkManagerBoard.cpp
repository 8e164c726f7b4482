// The board operations of the awaitable client: boards, posts, notices, post replies, threads and
// thread replies, with reports and reply ratings. Each names its board by the BoardType's number.
#include <cctype>
#include <string_view>

#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

using namespace FormFields;

namespace {

// The enum goes out as its number, not its name: BoardType::QNABoard is sent as boardSeqNo=7 and
// BoardType::Pairquest as boardSeqNo=9. Renumbering an enumerator therefore changes which board a
// request addresses.
QueryField BoardSeqNoField(BoardType type) { return CodeField("boardSeqNo", type); }

// Flags travel as text: true is sent as Y and false as N. A false flag is still sent rather than
// left out, so the backend can tell a cleared flag from one that was not mentioned.
QueryField BoardFlagField(std::string key, bool value) {
  return {std::move(key), PlimoraDataBaseExtension::BoolToString(value)};
}

// Compares whole keys, so "List" matches "list" but "replyList" does not.
bool SameBoardKey(std::string_view a, std::string_view b) {
  // Equal length is settled first because the loop indexes both views by the length of a; a
  // shorter b would otherwise be read past its end.
  if (a.size() != b.size()) return false;
  // std::tolower is undefined for negative values other than EOF, so each char passes through
  // unsigned char first; the bytes of a non-ASCII key can be negative where char is signed.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// One list member of a board page, its key matched without letter case as the reader matches keys;
// nothing when the page has no such member or it does not read.
template <class T>
std::optional<std::vector<T>> BoardPageMember(const Engine::JsonValue& page, std::string_view member) {
  // Only an object has named members to search; a page that is an array, a text or null ends here.
  if (!page.is_object()) return std::nullopt;
  // The members are walked one by one because a lookup by name would match the exact spelling
  // only.
  for (const auto& [key, value] : page.items()) {
    if (!SameBoardKey(key, member)) continue;
    // The elements are read with the same leniency as the member's own name, so a reply may vary
    // the case of its keys at either level.
    Engine::Result<std::vector<T>> list = Engine::Json::FromValue<std::vector<T>>(value, Engine::JsonKeys::IgnoreCase);
    // The first matching member decides. If it does not convert, the search stops instead of
    // trying a later key that differs only in case.
    if (!list) return std::nullopt;
    // An empty array converts to an empty vector, so the caller gets a present but empty list.
    // That is a different answer from nothing: "threadList": [] means no threads, while a page
    // without threadList means no usable page.
    return std::move(*list);
  }
  // Reached when no key matched, for example when "list" is wanted and the page holds only
  // "replyList".
  return std::nullopt;
}

// Fetches one page and keeps just its list, dropping page counts and other members. The coroutine
// frame copies path and member as views, not as text, so the characters behind them must outlive
// the awaited call; callers pass string literals for member and NetworkAPI constants for path. The
// fields, token and callback are held by value and moved on.
template <class T>
Engine::Task<std::optional<std::vector<T>>> BoardPageList(std::string_view path, QueryParameters fields,
                                                          std::string_view member, OptionalText accessToken,
                                                          OnErrorAction onError) {
  // The page is taken as plain JSON first because the list's name differs between operations, so
  // no single record type fits them. Refusal::Absorb means that a request the backend turns down
  // gives nothing without calling onError.
  std::optional<Engine::JsonValue> page = co_await Endpoint::Result<Engine::JsonValue>(
      Path(path), std::move(fields), std::move(accessToken), std::move(onError), Refusal::Absorb);
  // By this point onError has been moved into the request, so this function does not call it
  // again. A page that arrives without a readable list gives nothing in the same way, with no
  // callback from here.
  if (!page) co_return std::nullopt;
  co_return BoardPageMember<T>(*page, member);
}

}  // namespace

// Does not go through BoardPageList because it picks the list by position, not by name. With
// boardList followed by otherList in the reply, boardList is read. Like the other operations here
// it is a member coroutine that uses this, so the client must outlive the task.
Awaitable<std::vector<Board>> MiboNetworkManager::GetBoardList(OnErrorAction onError) {
  // std::nullopt stands in place of the form fields, as this request has no parameters besides the
  // token.
  std::optional<Engine::JsonValue> boards = co_await Endpoint::Result<Engine::JsonValue>(
      Path(NetworkAPI::GetBoardList), std::nullopt, userData.accessToken(), std::move(onError), Refusal::Absorb);
  // The list is the first member, whatever its name.
  if (!boards || !boards->is_object() || boards->empty()) co_return std::nullopt;
  // begin() may be read only because the checks above have ruled out a missing, non-object or
  // empty result. First means first in the order in which the JsonValue iterates its members.
  Engine::Result<std::vector<Board>> list =
      Engine::Json::FromValue<std::vector<Board>>(boards->begin().value(), Engine::JsonKeys::IgnoreCase);
  // A first member that is not a list of boards gives nothing; later members are not tried.
  if (!list) co_return std::nullopt;
  co_return std::move(*list);
}

// For QNABoard, page 1 and 100 items, the form is boardSeqNo=7, pageNo=1, itemCountPage=100, and
// the posts are taken from the page's "list" member.
Awaitable<std::vector<PostList>> MiboNetworkManager::GetPostListByPage(BoardType type, std::int32_t pageNo,
                                                                       std::int32_t itemCountPage,
                                                                       OnErrorAction onError) {
  // Page number and page size are passed on as given, with no range check here. The fields are
  // listed in the order in which they are to be sent, which the table tests spell out.
  QueryParameters fields{BoardSeqNoField(type), Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
  co_return co_await BoardPageList<PostList>(NetworkAPI::GetPostListByPage, std::move(fields), "list",
                                             userData.accessToken(), std::move(onError));
}

// The result itself is the record, so it converts straight to PostDetail with no member to pick
// out. A post that no longer exists is a refusal and gives nothing without calling onError.
Awaitable<PostDetail> MiboNetworkManager::GetPostDetail(BoardType type, std::int32_t postSeqNo, OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("postSeqNo", postSeqNo)};
  co_return co_await Endpoint::Result<PostDetail>(Path(NetworkAPI::GetPostDetail), std::move(fields),
                                                  userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// True means that the backend took the post; its new number is not returned, so a caller that
// needs it has to read the post list. An empty text is still sent as an empty field, whereas a
// null one is left out.
Engine::Task<bool> MiboNetworkManager::CreatePost(BoardType type, OptionalText postTitleName,
                                                  OptionalText postDetailContent, bool postNotificationYn,
                                                  OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type),
                         {"postTitleName", std::move(postTitleName)},
                         {"postDetailContent", std::move(postDetailContent)},
                         BoardFlagField("postNotificationYn", postNotificationYn)};
  // AcceptedText wants a text as the reply's result. A reply that carries an object instead counts
  // as failed: it gives false and calls onError.
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::CreatePost), std::move(fields), userData.accessToken(),
                                            std::move(onError), Refusal::Absorb);
}

// A null title or content is left out of the form, which leaves the stored text as it was. The
// notification flag has no such null state and goes out on each update, so a caller that wants to
// keep it must pass its current value.
Engine::Task<bool> MiboNetworkManager::UpdatePost(BoardType type, std::int32_t postSeqNo, OptionalText postTitleName,
                                                  OptionalText postDetailContent, bool postNotificationYn,
                                                  OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type),
                         Number("postSeqNo", postSeqNo),
                         {"postTitleName", std::move(postTitleName)},
                         {"postDetailContent", std::move(postDetailContent)},
                         BoardFlagField("postNotificationYn", postNotificationYn)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::UpdatePost), std::move(fields), userData.accessToken(),
                                            std::move(onError), Refusal::Absorb);
}

// Gives false both when the request fails and when the backend refuses it; only the first calls
// onError, so the callback is what tells the two apart.
Engine::Task<bool> MiboNetworkManager::DeletePost(BoardType type, std::int32_t postSeqNo, OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("postSeqNo", postSeqNo)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::DeletePost), std::move(fields), userData.accessToken(),
                                            std::move(onError), Refusal::Absorb);
}

// One operation serves both directions: postReportYn=Y sets the report and N withdraws it.
Engine::Task<bool> MiboNetworkManager::SetReportPost(BoardType type, std::int32_t postSeqNo, bool postReportYn,
                                                     OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("postSeqNo", postSeqNo),
                         BoardFlagField("postReportYn", postReportYn)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::SetReportPost), std::move(fields), userData.accessToken(),
                                            std::move(onError), Refusal::Absorb);
}

// Takes no BoardType, and the form has only the two paging fields. On the dev backend a post
// created on BoardType::Notice turns up in this list.
Awaitable<std::vector<NoticePost>> MiboNetworkManager::GetNoticePostListByPage(std::int32_t pageNo,
                                                                               std::int32_t itemCountPage,
                                                                               OnErrorAction onError) {
  QueryParameters fields{Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
  co_return co_await BoardPageList<NoticePost>(NetworkAPI::GetNoticePostListByPage, std::move(fields), "list",
                                               userData.accessToken(), std::move(onError));
}

Awaitable<std::vector<ReplyDetail>> MiboNetworkManager::GetPostReplyListByPage(BoardType type, std::int32_t postSeqNo,
                                                                               std::int32_t pageNo,
                                                                               std::int32_t itemCountPage,
                                                                               OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("postSeqNo", postSeqNo), Number("pageNo", pageNo),
                         Number("itemCountPage", itemCountPage)};
  // Post replies come under "replyList", not the "list" used for posts and notices. Asking for the
  // wrong name would give nothing even though the page arrived.
  co_return co_await BoardPageList<ReplyDetail>(NetworkAPI::GetPostReplyListByPage, std::move(fields), "replyList",
                                                userData.accessToken(), std::move(onError));
}

// The new reply's number is not returned; GetPostReplyListByPage is where a caller finds it for a
// later update, report or deletion.
Engine::Task<bool> MiboNetworkManager::CreatePostReply(BoardType type, std::int32_t postSeqNo,
                                                       OptionalText replyDetailContent, OnErrorAction onError) {
  QueryParameters fields{
      BoardSeqNoField(type), Number("postSeqNo", postSeqNo), {"replyDetailContent", std::move(replyDetailContent)}};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::CreatePostReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// A reply is addressed by three numbers together: board, post and reply.
Engine::Task<bool> MiboNetworkManager::UpdatePostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                                       OptionalText replyDetailContent, OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type),
                         Number("postSeqNo", postSeqNo),
                         Number("replySeqNo", replySeqNo),
                         {"replyDetailContent", std::move(replyDetailContent)}};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::UpdatePostReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::DeletePostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                                       OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("postSeqNo", postSeqNo), Number("replySeqNo", replySeqNo)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::DeletePostReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The flag's key is postReportYn, the same as for reporting a post. What marks this as a report on
// the reply is the path and the added replySeqNo.
Engine::Task<bool> MiboNetworkManager::SetReportPostReply(BoardType type, std::int32_t postSeqNo,
                                                          std::int32_t replySeqNo, bool postReportYn,
                                                          OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("postSeqNo", postSeqNo), Number("replySeqNo", replySeqNo),
                         BoardFlagField("postReportYn", postReportYn)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::SetReportPostReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<std::vector<ThreadList>> MiboNetworkManager::GetThreadList(BoardType type, std::int32_t pageNo,
                                                                     std::int32_t itemCountPage,
                                                                     OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
  // The third list name in use: threads come under "threadList".
  co_return co_await BoardPageList<ThreadList>(NetworkAPI::GetThreadList, std::move(fields), "threadList",
                                               userData.accessToken(), std::move(onError));
}

Awaitable<ThreadDetail> MiboNetworkManager::GetThreadDetail(BoardType type, std::int32_t threadSeqNo,
                                                            OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo)};
  co_return co_await Endpoint::Result<ThreadDetail>(Path(NetworkAPI::GetThreadDetail), std::move(fields),
                                                    userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Unlike CreatePost this yields a record, so the caller can use the new threadSeqNo at once
// without listing the threads.
Awaitable<Thread> MiboNetworkManager::CreateThread(BoardType type, OptionalText threadTitleName,
                                                   OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), {"threadTitleName", std::move(threadTitleName)}};
  co_return co_await Endpoint::Result<Thread>(Path(NetworkAPI::CreateThread), std::move(fields), userData.accessToken(),
                                              std::move(onError), Refusal::Absorb);
}

// The title is the only thing that can be changed; the board and thread numbers just address the
// thread.
Engine::Task<bool> MiboNetworkManager::UpdateThread(BoardType type, std::int32_t threadSeqNo,
                                                    OptionalText threadTitleName, OnErrorAction onError) {
  QueryParameters fields{
      BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo), {"threadTitleName", std::move(threadTitleName)}};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::UpdateThread), std::move(fields), userData.accessToken(),
                                            std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::DeleteThread(BoardType type, std::int32_t threadSeqNo, OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::DeleteThread), std::move(fields), userData.accessToken(),
                                            std::move(onError), Refusal::Absorb);
}

// Threads have their own flag key, threadReportYn, which SetReportThreadReply shares.
Engine::Task<bool> MiboNetworkManager::SetReportThread(BoardType type, std::int32_t threadSeqNo, bool threadReportYn,
                                                       OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo),
                         BoardFlagField("threadReportYn", threadReportYn)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::SetReportThread), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Returns the whole page instead of only its list, so totalPageCount and boardSeqNo stay available
// to the caller beside threadReplyList. That is why it converts the result directly and does not
// use BoardPageList.
Awaitable<PostListInBoard<ThreadReplyDetail>> MiboNetworkManager::GetThreadReplyListByPage(
    BoardType type, std::int32_t threadSeqNo, std::int32_t pageNo, std::int32_t itemCountPage, OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo), Number("pageNo", pageNo),
                         Number("itemCountPage", itemCountPage)};
  co_return co_await Endpoint::Result<PostListInBoard<ThreadReplyDetail>>(Path(NetworkAPI::GetThreadReplyListByPage),
                                                                          std::move(fields), userData.accessToken(),
                                                                          std::move(onError), Refusal::Absorb);
}

// A thread reply's text travels under the thread title's key.
Engine::Task<bool> MiboNetworkManager::CreateThreadReply(BoardType type, std::int32_t threadSeqNo,
                                                         OptionalText threadTitleName, OnErrorAction onError) {
  QueryParameters fields{
      BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo), {"threadTitleName", std::move(threadTitleName)}};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::CreateThreadReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::UpdateThreadReply(BoardType type, std::int32_t threadSeqNo,
                                                         std::int32_t replySeqNo, OptionalText threadTitleName,
                                                         OnErrorAction onError) {
  // The new text uses threadTitleName here as well, so replySeqNo and the path are what keep this
  // apart from a change of the thread's title.
  QueryParameters fields{BoardSeqNoField(type),
                         Number("threadSeqNo", threadSeqNo),
                         Number("replySeqNo", replySeqNo),
                         {"threadTitleName", std::move(threadTitleName)}};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::UpdateThreadReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Deleting someone else's reply is refused by the dev backend, which gives false without calling
// onError.
Engine::Task<bool> MiboNetworkManager::DeleteThreadReply(BoardType type, std::int32_t threadSeqNo,
                                                         std::int32_t replySeqNo, OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo), Number("replySeqNo", replySeqNo)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::DeleteThreadReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetReportThreadReply(BoardType type, std::int32_t threadSeqNo,
                                                            std::int32_t replySeqNo, bool threadReportYn,
                                                            OnErrorAction onError) {
  QueryParameters fields{BoardSeqNoField(type), Number("threadSeqNo", threadSeqNo), Number("replySeqNo", replySeqNo),
                         BoardFlagField("threadReportYn", threadReportYn)};
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::SetReportThreadReply), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The reply carries the new counts, which no caller reads.
Engine::Task<bool> MiboNetworkManager::SetThreadReplyFeedback(BoardType type, std::int32_t threadSeqNo,
                                                              std::int32_t replySeqNo, std::string feedbackCode,
                                                              OnErrorAction onError) {
  // The code is a plain string and not an OptionalText, so unlike the reply texts it has no null
  // state that would leave the field out.
  QueryParameters fields{BoardSeqNoField(type),
                         Number("threadSeqNo", threadSeqNo),
                         Number("replySeqNo", replySeqNo),
                         {"feedbackCode", std::move(feedbackCode)}};
  // Accepted does not look at the result, whereas AcceptedText would treat the object of counts as
  // a failed reply and report it through onError.
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetThreadReplyFeedback), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
