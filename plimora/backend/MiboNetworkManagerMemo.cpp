// The post-it send of the awaitable client.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

using FormFields::Path;

Engine::Task<bool> MiboNetworkManager::CreateMemoV2(std::string userSeqNo, std::string memoTextContent,
                                                    OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::move(userSeqNo)}, {"memoTextContent", std::move(memoTextContent)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CreateMemoV2), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
