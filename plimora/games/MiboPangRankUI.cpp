/*
 * Fills the score card from values the screen hands over, keeping its own copy of the nickname and
 * score so that they can be read or redrawn later.
 */
#include "plimora/games/MiboPangRankUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/Utility.h"

namespace Plimora {

void MiboPangRankUI::Init(const std::string& nickname, std::int32_t score) {
  _fullNickname = nickname;
  // Padding comes before escaping, so the width is counted on the visible name and not on added
  // markup characters.
  if (_nickname)
    _nickname->SetText(Engine::RichTextMarkup::Escape(Utility::PadRightExtension(nickname, MINIMUM_LENGTH_OF_NICKNAME)));
  SetScore(score);
}

void MiboPangRankUI::SetScore(std::int32_t score) {
  _score = score;
  if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void MiboPangRankUI::ResetUI(int rank) {
  if (!_rankImage || _rankSprites.empty()) return;
  // Ranks index the badges from zero: with four sprites, rank 3 shows the last, while -1, 4 and 6
  // fall back to index 0.
  const std::size_t index = rank >= 0 && rank < 6 && std::size_t(rank) < _rankSprites.size() ? std::size_t(rank) : 0;
  _rankImage->SetSprite(_rankSprites[index]);
}

void MiboPangRankUI::OnChangeUISize() {
  if (auto* rect = Engine::RectTransform::Of(transform())) rect->SetSizeDelta({kWideWidth, rect->sizeDelta().y});
  if (_nickname) _nickname->SetText(Engine::RichTextMarkup::Escape(_fullNickname));
}

}  // namespace Plimora
