// TopRankingPopupCellData: one row of the top-ranking popup: a player's name, the shown score and
// whether it is the signed-in user. Plain value; any thread.
#pragma once

#include <string>

namespace Plimora {

struct TopRankingPopupCellData {
  bool isMe = false;
  std::string nickname;
  std::string score;
};

}  // namespace Plimora
