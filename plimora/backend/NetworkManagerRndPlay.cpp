// The R&D play endpoints of the callback client.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

}  // namespace

// On success the reply is read into a GetRndPlayResult before onSuccess gets it. The failure
// callback is a plain Action, so the caller learns that the request failed but not why.
void NetworkManager::GetRndPlay(const std::string& rndPlayYear, const std::string& rndPlayMonth,
                                OnTypedSuccess<GetRndPlayResult> onSuccess, Action onFailure) {
  // The four strings become two fields: each name is followed by its value, so the order within
  // the list matters.
  Adapters::PostTyped(*this, "RndPlay/GetRndPlay", GetQuery({"rndPlayYear", rndPlayYear, "rndPlayMonth", rndPlayMonth}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetNewestRndPlay(OnTypedSuccess<GetRndPlayResult> onSuccess, Action onFailure) {
  // The empty braces send a form without fields; no year or month is given.
  Adapters::PostTyped(*this, "RndPlay/GetNewestRndPlay", {}, std::move(onSuccess),
                      Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetRndPlayFeedback(const std::string& rndPlaySeqNo,
                                        OnTypedSuccess<GetRndPlayFeedbackResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, "RndPlay/GetRndPlayFeedback", GetQuery({"rndPlaySeqNo", rndPlaySeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// Goes through the untyped Post, unlike the three getters, because onSuccess takes no value and
// there is no record to read.
void NetworkManager::SetRndPlayFeedback(const std::string& rndPlaySeqNo, const std::string& feedbackCode,
                                        Action onSuccess, Action onFailure) {
  // The callback needs no result, so a reply without one serves just as well.
  Post("RndPlay/SetRndPlayFeedback", GetQuery({"rndPlaySeqNo", rndPlaySeqNo, "feedbackCode", feedbackCode}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)),
       /*isOnlyResultValue=*/false);
}

}  // namespace Plimora::Network
