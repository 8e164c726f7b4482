// TopRankingPopupCell: one row of the top-ranking popup: a name, a score and the mark of the own
// row. The name is another user's text: markup in it is shown as written. Owned by its GameObject
// in the popup; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "plimora/games/TopRankingPopupCellData.h"

namespace Plimora {

class TopRankingPopupCell : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _userNameText;
  Engine::Ref<Engine::GameObject> _isMeObject;
  Engine::Ref<Engine::Text> _scoreText;

  TopRankingPopupCell() = default;
  TopRankingPopupCell(const TopRankingPopupCell& other) = default;

  void Init(const TopRankingPopupCellData& data) {
    if (_isMeObject) _isMeObject->SetActive(data.isMe);
    if (_userNameText) _userNameText->SetText(Engine::RichTextMarkup::Escape(data.nickname));
    if (_scoreText) _scoreText->SetText(data.score);
  }
};

}  // namespace Plimora
