// SpaceMemoListCell: one received post-it in the post-it list: "From.{0}", its text, and the select
// toggle of the delete mode. Reused across rebuilds. Owned by its GameObject (made from the cell
// template "SpaceMemoCell"); main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MemoRecords.h"

namespace Plimora {

class SpaceMemoListUI;

class SpaceMemoListCell : public Engine::Behaviour {
 public:
  static constexpr const char* kSenderText = "From.{0}";

  // ---- set on the template ----
  Engine::Ref<Engine::Text> _memoText;
  Engine::Ref<Engine::Text> _sender;
  Engine::Ref<Engine::GameObject> _toggleParent;
  Engine::Ref<Engine::Toggle> _selectToggle;

  SpaceMemoListCell() = default;
  SpaceMemoListCell(const SpaceMemoListCell& other);

  void Start() override;

  void Init(SpaceMemoListUI* owner, const Network::MemoInfo& info, std::function<void()> onClickCellAction);
  void Select() { SetToggle(true); }
  void DeSelect() { SetToggle(false); }
  void ShowSelectToggle() { SetToggleShown(true); }
  void HideSelectToggle() { SetToggleShown(false); }
  void Clear();
  void OnClickMemoCell() {
    if (_onClickAction) _onClickAction();
  }

  bool IsSelected() const { return _selectToggle && _selectToggle->isOn(); }
  const Network::MemoInfo& Info() const { return _info; }

 private:
  void SetToggle(bool on) {
    if (_selectToggle) _selectToggle->SetIsOn(on);
  }
  void SetToggleShown(bool shown) {
    if (_toggleParent) _toggleParent->SetActive(shown);
  }

  Network::MemoInfo _info;
  std::function<void()> _onClickAction;
  SpaceMemoListUI* _owner = nullptr;
};

}  // namespace Plimora
