// SpaceMemoBtn: a memo that stands in a home as a clickable object: written once it carries a memo
// id, with an unread badge and the action its click runs. Writing and reading the memo come with the
// memo screens' own work. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class SpaceMemoBtn : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _readMeUI;

  std::string memoId;
  std::function<void()> btnClickAction;

  SpaceMemoBtn() = default;
  SpaceMemoBtn(const SpaceMemoBtn& other) = default;

  bool IsWritedMemo() const { return !memoId.empty(); }
  void SetActiveReadMeUI(bool value) {
    if (Engine::GameObject* badge = _readMeUI.get()) badge->SetActive(value);
  }
  bool IsReadMeShown() const { return _readMeUI && _readMeUI->activeSelf(); }
  void OnClick() {
    if (btnClickAction) btnClickAction();
  }
};

}  // namespace Plimora
