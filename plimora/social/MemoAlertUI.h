// MemoAlertUI: the box that tells the user a member left a memo, with a confirm button that runs
// what the caller gave. Owned by its GameObject; main thread only.
//
//   alert->Show(sender, [] { OpenMemo(); });
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/social/UserData.h"

namespace Plimora {

class MemoAlertUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MemoAlertUI";
  static constexpr const char* kAlertText = "<size=40px><b>{0}</b></size> 님이\n보낸 메모가 있습니다";

  // Set on the template.
  Engine::Ref<Engine::Text> _userText;

  MemoAlertUI() = default;
  MemoAlertUI(const MemoAlertUI& other) : Engine::Behaviour(other), _userText(other._userText) {}

  // Without a user nothing is shown.
  void Show(const std::optional<UserData>& userData, std::function<void()> confirmAction);
  void OnClickConfirmBtn();

 private:
  std::function<void()> _onClickConfirmAction;
};

}  // namespace Plimora
