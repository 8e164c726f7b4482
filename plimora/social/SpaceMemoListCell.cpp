/*
 * Fills one row of the post-it list with a memo, reports changes of its select toggle to the list,
 * and empties the row for reuse.
 */
#include "plimora/social/SpaceMemoListCell.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/TextFormat.h"
#include "plimora/social/SpaceMemoListUI.h"

namespace Plimora {

// The memo, the click action and the owner are not copied, so a new cell is inert until Init.
SpaceMemoListCell::SpaceMemoListCell(const SpaceMemoListCell& other)
    : Engine::Behaviour(other),
      _memoText(other._memoText),
      _sender(other._sender),
      _toggleParent(other._toggleParent),
      _selectToggle(other._selectToggle) {}

void SpaceMemoListCell::Start() {
  if (_selectToggle) {
    _selectToggle->onValueChanged.AddListener([this](bool) {
      if (_owner) _owner->UpdateAllSelectToggle();
    });
  }
}

void SpaceMemoListCell::Init(SpaceMemoListUI* owner, const Network::MemoInfo& info,
                             std::function<void()> onClickCellAction) {
  // The owner is set before DeSelect, so a toggle switched off here already reports to the right
  // list.
  _owner = owner;
  _info = info;
  // Sender "Mina" gives "From.Mina"; names and text are escaped because users wrote them.
  if (_sender) _sender->SetText(TextFormat::Format(kSenderText, {Engine::RichTextMarkup::Escape(info.memoSendUserNickName)}));
  if (_memoText) _memoText->SetText(Engine::RichTextMarkup::Escape(info.memoTextContent));
  _onClickAction = std::move(onClickCellAction);
  DeSelect();
}

void SpaceMemoListCell::Clear() {
  if (_sender) _sender->SetText("");
  if (_memoText) _memoText->SetText("");
  DeSelect();
}

}  // namespace Plimora
