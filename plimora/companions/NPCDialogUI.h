// NPCDialogUI: the NPC dialog box, one at a time on its own canvas above the others: the speaker, the line, and
// either a "next" or an "ok" marker (a tap on the box closes it) or a confirm and a cancel button
// (only a button closes it). Closing in any way runs the box's close action and destroys it; a new
// box replaces an open one. Owned by its GameObject; main thread only.
//
//   NPCDialogUI::Show("Nimbi", "안녕!", false, [] { Next(); });
//   NPCDialogUI::Show("Nimbi", "연습할까?", "", "", true, true, onConfirm, onCancel, nullptr);
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora {

class NPCDialogUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/UI/NPCDialogUI";
  using Action = std::function<void()>;

  // Set on the template.
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Text> _contentText;
  Engine::Ref<Engine::Button> _panelButton;
  Engine::Ref<Engine::GameObject> _nextMarker;
  Engine::Ref<Engine::GameObject> _okMarker;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Button> _cancelButton;

  NPCDialogUI() = default;
  NPCDialogUI(const NPCDialogUI& other) = default;

  static void RegisterTemplate();
  // The open box, or null.
  static NPCDialogUI* Current() { return _current.get(); }

  // A line closed by a tap; null when the template is missing.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content, bool isContinue, Action onClose);
  // A line closed only by its buttons; empty captions keep the template's.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content, const std::string& confirmText,
                           const std::string& cancelText, bool isRightBtn, bool showCancelBtn, Action confirmAction,
                           Action cancelAction, Action onClose);

  void OnClickCancelBtn();
  void Close();

  void OnDestroy() override;

 private:
  static NPCDialogUI* Open(const std::string& npcName, const std::string& content, Action onClose);
  void OnClickConfirmBtn();

  static inline Engine::Ref<NPCDialogUI> _current;
  Action _onClose;
  Action _confirmAction;
  Action _cancelAction;
  bool _closed = false;
};

}  // namespace Plimora
