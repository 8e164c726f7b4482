// The vote operations of the awaitable client: a vote's tally, and casting the user's vote.
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

using namespace FormFields;

Awaitable<Vote> MiboNetworkManager::GetVoteFeedback(VoteType type, OnErrorAction onError) {
  // The vote type itself supplies the vote's number, so no separate number is passed in.
  QueryParameters fields{CodeField("voteSeqNo", type)};
  co_return co_await Endpoint::Result<Vote>(Path(NetworkAPI::GetVoteFeedback), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Casting a vote is answered with the same Vote record that GetVoteFeedback reads. An empty result
// covers both a refusal and a failed exchange, so it does not tell the caller which one happened;
// a failed exchange also calls onError.
Awaitable<Vote> MiboNetworkManager::SetVoteFeedback(VoteType type, std::int32_t voteOptionSeqNo,
                                                    OnErrorAction onError) {
  QueryParameters fields{CodeField("voteSeqNo", type), Number("voteOptionSeqNo", voteOptionSeqNo)};
  co_return co_await Endpoint::Result<Vote>(Path(NetworkAPI::SetVoteFeedback), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
