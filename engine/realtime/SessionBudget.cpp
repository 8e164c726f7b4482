/*
 * Keeps running counts of objects and words for each player and for the whole session. Refusal
 * only answers, while Add and Remove change the counts unchecked, so a caller asks first and later
 * removes the same word count it added.
 */
#include "engine/realtime/SessionBudget.h"

namespace Engine::Realtime {

std::string SessionBudget::Refusal(int32_t player, std::size_t words) const {
  auto it = players_.find(player);
  Usage mine = it == players_.end() ? Usage{} : it->second;
  auto words64 = static_cast<int64_t>(words);
  // Reaching a limit is allowed, passing it is not: with a limit of 256, a player holding 255 gets
  // one more and a player holding 256 is refused.
  if (mine.objects + 1 > limits_.objectsPerPlayer)
    return "the player holds " + std::to_string(mine.objects) + " objects already";
  if (mine.words + words64 > limits_.wordsPerPlayer)
    return "the player's objects would pass " + std::to_string(limits_.wordsPerPlayer) + " words";
  if (total_.objects + 1 > limits_.objectsPerSession)
    return "the session holds " + std::to_string(total_.objects) + " objects already";
  if (total_.words + words64 > limits_.wordsPerSession)
    return "the session's objects would pass " + std::to_string(limits_.wordsPerSession) + " words";
  return {};
}

void SessionBudget::Add(int32_t player, std::size_t words) {
  Usage& mine = players_[player];
  ++mine.objects;
  mine.words += static_cast<int64_t>(words);
  ++total_.objects;
  total_.words += static_cast<int64_t>(words);
}

void SessionBudget::Remove(int32_t player, std::size_t words) {
  auto it = players_.find(player);
  if (it != players_.end()) {
    --it->second.objects;
    it->second.words -= static_cast<int64_t>(words);
    // Drops the entry with the last object, so players who have left do not pile up in the map.
    if (it->second.objects <= 0) players_.erase(it);
  }
  --total_.objects;
  total_.words -= static_cast<int64_t>(words);
}

}  // namespace Engine::Realtime
