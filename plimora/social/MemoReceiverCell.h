// MemoReceiverCell: one member the memo writer can send to: the nickname, the select toggle and the
// online mark. Its toggle adds the member to the picker's choice or removes it. Owned by its
// GameObject (made from the picker's cell template); main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/social/MemberData.h"

namespace Plimora {

class SelectMemoReceiverUI;

class MemoReceiverCell : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Toggle> _selectToggle;

  // Raised on every change of the select toggle.
  Engine::Event<> onValueChangeEvent;

  MemoReceiverCell() = default;
  MemoReceiverCell(const MemoReceiverCell& other);

  void Init(SelectMemoReceiverUI* owner, const MemberData& memderData);
  // Sets the toggle now, whether or not the cell has started.
  void ImmediateSelect() { SetSelected(true); }
  void ImmediateUnSelect() { SetSelected(false); }
  void ResetCell();

  bool isSelect() const { return _selectToggle && _selectToggle->isOn(); }
  const std::optional<MemberData>& Data() const { return _memberData; }
  std::string Name() const { return _memberData ? _memberData->nickname.value_or("") : ""; }

  void Awake() override;

 private:
  void SetSelected(bool on);
  void UpdateOwnersSelectList(bool isOn);

  std::optional<MemberData> _memberData;
  SelectMemoReceiverUI* _owner = nullptr;
};

}  // namespace Plimora
