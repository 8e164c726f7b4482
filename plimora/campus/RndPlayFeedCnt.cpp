/*
 * Shows a count exactly as the text it is given and colours it; without a text nothing happens.
 */
#include "plimora/campus/RndPlayFeedCnt.h"

namespace Plimora {

void RndPlayFeedCnt::Init(bool isSelect, const std::string& cnt) {
  if (_cnt) _cnt->SetText(cnt);
  UpdateCntTextColor(isSelect);
}

void RndPlayFeedCnt::UpdateCntTextColor(bool isSelect) {
  if (_cnt) _cnt->SetColor(isSelect ? _highlightColor : Engine::Color(1, 1, 1, 1));
}

}  // namespace Plimora
