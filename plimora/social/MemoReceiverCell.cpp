/*
 * Connects a receiver's toggle to the picker's list of chosen members. A change by the user runs
 * the listener from Awake, which updates the owner first and then raises onValueChangeEvent, so
 * listeners see the new choice. Changes made in code bypass that path, and the caller must keep
 * the owner's list in step.
 */
#include "plimora/social/MemoReceiverCell.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/social/SelectMemoReceiverUI.h"

namespace Plimora {

// Copies the template's references but not the owner, member or listeners, so a copy needs its own
// Init.
MemoReceiverCell::MemoReceiverCell(const MemoReceiverCell& other)
    : Engine::Behaviour(other), _nameText(other._nameText), _selectToggle(other._selectToggle) {}

void MemoReceiverCell::Awake() {
  if (Engine::Toggle* toggle = _selectToggle.get()) {
    toggle->onValueChanged.AddListener([this](bool isOn) {
      UpdateOwnersSelectList(isOn);
      onValueChangeEvent.Invoke();
    });
  }
}

void MemoReceiverCell::Init(SelectMemoReceiverUI* owner, const MemberData& memderData) {
  _owner = owner;
  _memberData = memderData;
  if (Engine::Text* name = _nameText.get()) name->SetText(Engine::RichTextMarkup::Escape(Name()));
}

void MemoReceiverCell::ResetCell() {
  _memberData.reset();
  if (_selectToggle) _selectToggle->SetIsOnWithoutNotify(false);
}

void MemoReceiverCell::SetSelected(bool on) {
  if (_selectToggle) _selectToggle->SetIsOnWithoutNotify(on);
}

void MemoReceiverCell::UpdateOwnersSelectList(bool isOn) {
  // Before Init or after ResetCell there is no member to add or remove.
  if (!_owner || !_memberData) return;
  if (isOn) {
    _owner->AddReceiver(*_memberData);
  } else {
    _owner->RemoveReceiver(*_memberData);
  }
}

}  // namespace Plimora
