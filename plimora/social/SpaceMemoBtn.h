// SpaceMemoBtn: a memo that stands in a home as a clickable object: written once it carries a memo
// id, with an unread badge, the action its click runs, and the close of a memo read from it. The
// template has no open and close animations: a close ends at once. Owned by its GameObject; main
// thread only.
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
  std::string senderNickName;
  std::function<void()> btnClickAction;
  // Run last when a memo read from this object has been closed; the home sets it.
  std::function<void()> onClosed;

  SpaceMemoBtn() = default;
  SpaceMemoBtn(const SpaceMemoBtn& other) = default;

  bool IsWritedMemo() const { return !memoId.empty(); }
  const std::string& MemoID() const { return memoId; }
  void SetMemo(std::string id, std::string sender) {
    memoId = std::move(id);
    senderNickName = std::move(sender);
  }
  void ClearBtn() {
    memoId.clear();
    senderNickName.clear();
    SetActiveReadMeUI(false);
  }
  void SetActiveReadMeUI(bool value) {
    if (Engine::GameObject* badge = _readMeUI.get()) badge->SetActive(value);
  }
  bool IsReadMeShown() const { return _readMeUI && _readMeUI->activeSelf(); }
  void OnClick() {
    if (btnClickAction) btnClickAction();
  }
  // action runs when the close ends, then the object is cleared and the home told.
  void CloseMemo(const std::function<void()>& action) {
    if (action) action();
    ClearBtn();
    if (onClosed) onClosed();
  }
};

}  // namespace Plimora
