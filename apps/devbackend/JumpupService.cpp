/*
 * Keeps one run per user in runs_ and answers with the user's own record or a ranking. The
 * handlers resolve the bearer token first, and it decides whose record is meant, not a field of
 * the form. SetHighScore decrypts the score and parses the time before it locks, and Seconds
 * supplies the number by which runs are compared. HighScore and FriendScores both build their
 * entries with EntryLocked, under mutex_.
 */
#include "apps/devbackend/JumpupService.h"

#include <charconv>

namespace Plimora::Dev {
namespace {

// Accepts the text only if all of it is one int: "12x" stops before the x, and a value too large
// for int sets the error.
std::optional<int> JumpupWhole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> JumpupService::Seconds(const std::string& time) {
  const std::size_t first = time.find(':');
  // When the first colon is missing, npos is passed on, because npos + 1 would wrap to 0 and start
  // the search again.
  const std::size_t second = first == std::string::npos ? first : time.find(':', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string_view text(time);
  const std::size_t dot = time.find('.', second);
  const std::optional<int> hours = JumpupWhole(text.substr(0, first));
  const std::optional<int> minutes = JumpupWhole(text.substr(first + 1, second - first - 1));
  // For "00:01:01.500" the second colon is at 5 and the dot at 8, so two characters from 6 are
  // read. Without a dot the rest of the text is taken, and a further colon makes it fail.
  const std::optional<int> seconds = JumpupWhole(text.substr(second + 1, dot == std::string::npos ? dot : dot - second - 1));
  std::optional<int> fraction = 0;
  std::size_t digits = 0;
  if (dot != std::string::npos) {
    digits = time.size() - dot - 1;
    // Seven digits always fit into an int. A dot with nothing behind it is refused.
    fraction = digits > 0 && digits <= 7 ? JumpupWhole(text.substr(dot + 1)) : std::nullopt;
  }
  if (!hours || !minutes || !seconds || !fraction || *minutes > 59 || *seconds > 59 || *hours < 0) return std::nullopt;
  double part = *fraction;
  // Dividing once per digit keeps leading zeros meaningful: "050" is read as 50 and becomes 0.05.
  for (std::size_t i = 0; i < digits; ++i) part /= 10;
  return *hours * 3600.0 + *minutes * 60.0 + *seconds + part;
}

// The caller must hold mutex_; locking here again would deadlock, as std::mutex is not recursive.
Json JumpupService::EntryLocked(int user) const {
  const auto run = runs_.find(user);
  Json entry{{"userSeqNo", user}};
  entry["jumpupHighScore"] = run == runs_.end() ? 0 : run->second.score;
  // Without a run the time is JSON null, not empty text.
  entry["jumpupHighScoreTime"] = run == runs_.end() ? Json() : Json(run->second.time);
  return entry;
}

Reply JumpupService::HighScore(const RecordedRequest& request) const {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  return accounts_.Success(EntryLocked(*user));
}

Reply JumpupService::SetHighScore(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<std::string> score = cipher_.AesDecrypt(request.Field("highScore").value_or(""));
  const std::optional<int> points = score ? JumpupWhole(*score) : std::nullopt;
  const std::string time = request.Field("time").value_or("");
  const std::optional<double> seconds = Seconds(time);
  if (!points || !seconds) return accounts_.Refused(accounts_.InvalidRequestCode(), "a score and a time are needed");
  std::lock_guard lock(mutex_);
  const auto held = runs_.find(*user);
  // Time alone decides: 61.5 seconds with score 4 replaces 62 seconds with score 10, and an equal
  // time keeps the older run.
  if (held == runs_.end() || *seconds < held->second.seconds) runs_[*user] = Run{*points, time, *seconds, tokens_.Now()};
  return accounts_.Success();
}

Reply JumpupService::FriendScores(const RecordedRequest& request) const {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::vector<int> ranked = members_.FriendsOf(*user);
  // The user leads, followed by the friends in the order FriendsOf gives; nothing sorts the list
  // by time or score.
  ranked.insert(ranked.begin(), *user);
  Json list = Json::array();
  std::lock_guard lock(mutex_);
  for (int one : ranked) {
    const auto run = runs_.find(one);
    // Skipping users without a run also means that EntryLocked finds a record for everyone listed.
    if (run == runs_.end()) continue;
    Json entry = EntryLocked(one);
    const std::optional<Json> info = accounts_.PublicInformation(one);
    entry["nickname"] = info ? info->value("nickname", Json()) : Json();
    entry["lastUpdateDatetime"] = run->second.at;
    list.push_back(std::move(entry));
  }
  return accounts_.Success(std::move(list));
}

}  // namespace Plimora::Dev
