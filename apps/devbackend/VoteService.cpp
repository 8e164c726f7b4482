/*
 * Keeps each vote as seeded counts plus one chosen option per user, and computes the tally anew
 * for every reply. Load fills the votes; Feedback and Cast find the user by bearer token, lock
 * mutex_, look up the vote and answer through Tally. The seeded counts stay as loaded, so moving a
 * vote needs no subtraction.
 */
#include "apps/devbackend/VoteService.h"

#include <optional>

namespace Plimora::Dev {
namespace {

// The vote the request names, or the end.
template <class Votes>
auto NamedVote(Votes& votes, const RecordedRequest& request) {
  // Called with mutex_ held. A const map gives Feedback a read-only iterator, while Cast gets one
  // it can write through.
  const std::optional<int> seqNo = request.IntField("voteSeqNo");
  return seqNo ? votes.find(*seqNo) : votes.end();
}

}  // namespace

// Takes no lock, so it has to finish before requests are served.
Status VoteService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("votes") || !document["votes"].is_array())
    return Status::Error("\"votes\" must be an array", where);
  for (const Json& vote : document["votes"]) {
    if (!vote.is_object() || !vote.contains("voteSeqNo") || !vote["voteSeqNo"].is_number_integer() ||
        !vote.contains("options") || !vote["options"].is_object())
      return Status::Error("every vote needs an integer \"voteSeqNo\" and an \"options\" object", where);
    Vote entry;
    for (const auto& [option, count] : vote["options"].items()) {
      // The order matters: stoi runs only on one to nine digits, which always fit an int. The
      // round trip refuses "07", since 7 prints as "7" and Cast looks options up in that form.
      if (option.empty() || option.find_first_not_of("0123456789") != std::string::npos || option.size() > 9 ||
          std::to_string(std::stoi(option)) != option)
        return Status::Error("an option is named by its number as decimal text", where);
      if (!count.is_number_integer() || count.get<int>() < 0)
        return Status::Error("an option's count must be a whole number from 0", where);
      entry.seeded[option] = count.get<int>();
    }
    // A repeated vote number replaces the earlier entry.
    votes_[vote["voteSeqNo"].get<int>()] = std::move(entry);
  }
  return Status::Ok();
}

Reply VoteService::Tally(int voteSeqNo, const Vote& vote, int asker) const {
  Json counts = Json::object();
  for (const auto& [option, count] : vote.seeded) counts[option] = count;
  // Adds one for each user: 4 seeded votes for "0" and two users choosing it give 6. The option is
  // always present because Cast accepts seeded ones only.
  for (const auto& [user, option] : vote.chosen) counts[option] = counts[option].get<int>() + 1;
  Json result = {{"userSeqNo", asker}};
  // Left out until the asker has voted: no vote differs from a vote for option 0.
  if (const auto own = vote.chosen.find(asker); own != vote.chosen.end())
    result["myVoteOptionSeqNo"] = std::stoi(own->second);
  result["voteSeqNo"] = voteSeqNo;
  result["voteFeedbackList"] = std::move(counts);
  return accounts_.Success(std::move(result));
}

Reply VoteService::Feedback(const RecordedRequest& request) const {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard<std::mutex> lock(mutex_);
  const auto vote = NamedVote(votes_, request);
  if (vote == votes_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such vote");
  return Tally(vote->first, vote->second, *asker);
}

Reply VoteService::Cast(const RecordedRequest& request) {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard<std::mutex> lock(mutex_);
  const auto vote = NamedVote(votes_, request);
  if (vote == votes_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such vote");
  const std::optional<int> option = request.IntField("voteOptionSeqNo");
  // The parsed number is turned back into text to match the keys Load accepted.
  if (!option || !vote->second.seeded.contains(std::to_string(*option)))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no such option of this vote");
  // Overwrites the user's previous choice, which is what moves the vote.
  vote->second.chosen[*asker] = std::to_string(*option);
  return Tally(vote->first, vote->second, *asker);
}

}  // namespace Plimora::Dev
