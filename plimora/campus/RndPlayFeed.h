// RndPlayFeed: which reaction a document-board button stands for, and the document feedback code it
// sends (empty for the two that stand for none). A plain enumeration.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/social/FeedbackCode.h"

namespace Plimora {

enum class RndPlayFeed : std::int32_t {
  RndPlayLike = 0,
  RndPlayRecommend = 1,
  RndPlaySympathy = 2,
  RndPlayUseful = 3,
  RndPlayInterest = 4,
  RndPlayDelete = 5,
  Cnt = 6,
};

inline std::string RndPlayFeedCode(RndPlayFeed feed) {
  switch (feed) {
    case RndPlayFeed::RndPlayLike: return ToText(FeedbackCode::RND_PlayLikeCode);
    case RndPlayFeed::RndPlayRecommend: return ToText(FeedbackCode::RND_PlayRecommendCode);
    case RndPlayFeed::RndPlaySympathy: return ToText(FeedbackCode::RND_PlaySympathyCode);
    case RndPlayFeed::RndPlayUseful: return ToText(FeedbackCode::RND_PlayUsefulCode);
    case RndPlayFeed::RndPlayInterest: return ToText(FeedbackCode::RND_PlayInterestCode);
    case RndPlayFeed::RndPlayDelete:
    case RndPlayFeed::Cnt: return {};
  }
  return {};
}

}  // namespace Plimora
