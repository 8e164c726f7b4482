// FeedbackCode: a user's mark on a board reply (good, bad, or the mark taken back; one per user and
// reply) and a user's reaction to a campus document (five kinds, or the reaction taken back; one per
// user and document). The backend takes and sends them as decimal texts. A plain enumeration.
//
//   client.SetThreadReplyFeedback(type, thread, reply, ToText(FeedbackCode::GoodCode));
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Plimora {

enum class FeedbackCode : std::int32_t {
  GoodCode = 3801,
  BadCode = 3802,
  DeleteCode = 3803,
  RND_PlayLikeCode = 4201,
  RND_PlayRecommendCode = 4202,
  RND_PlayInterestCode = 4203,
  RND_PlayUsefulCode = 4204,
  RND_PlaySympathyCode = 4205,
  RND_PlayDeleteCode = 4206,
};

inline std::string ToText(FeedbackCode code) { return std::to_string(static_cast<std::int32_t>(code)); }

// The code a text names; none for anything else, the empty text included.
std::optional<FeedbackCode> ParseFeedbackCode(std::string_view text);

}  // namespace Plimora
