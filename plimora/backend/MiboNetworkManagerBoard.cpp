// The board operations of the awaitable client that the studio's talk boards use: the replies of a
// board's discussion thread, a page at a time.
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

using namespace FormFields;

Awaitable<PostListInBoard<ThreadReplyDetail>> MiboNetworkManager::GetThreadReplyListByPage(
    BoardType type, std::int32_t threadSeqNo, std::int32_t pageNo, std::int32_t itemCountPage,
    OnErrorAction onError) {
  QueryParameters fields{CodeField("boardSeqNo", type), Number("threadSeqNo", threadSeqNo), Number("pageNo", pageNo),
                         Number("itemCountPage", itemCountPage)};
  co_return co_await Endpoint::Result<PostListInBoard<ThreadReplyDetail>>(
      Path(NetworkAPI::GetThreadReplyListByPage), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
}

}  // namespace Plimora::Network
