/*
 * Reads a decimal text back into a feedback code, refusing text that is not wholly a number or
 * names no enumerator.
 */
#include "plimora/social/FeedbackCode.h"

#include <charconv>

namespace Plimora {

std::optional<FeedbackCode> ParseFeedbackCode(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use: "3801 " yields 3801 with end before the
  // space, so it is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  switch (static_cast<FeedbackCode>(value)) {
    case FeedbackCode::GoodCode:
    case FeedbackCode::BadCode:
    case FeedbackCode::DeleteCode:
    case FeedbackCode::RND_PlayLikeCode:
    case FeedbackCode::RND_PlayRecommendCode:
    case FeedbackCode::RND_PlayInterestCode:
    case FeedbackCode::RND_PlayUsefulCode:
    case FeedbackCode::RND_PlaySympathyCode:
    case FeedbackCode::RND_PlayDeleteCode:
      return static_cast<FeedbackCode>(value);
  }
  // A number such as 3804 parses but matches no case and ends here.
  return std::nullopt;
}

}  // namespace Plimora
