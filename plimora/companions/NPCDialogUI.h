// NPCDialogUI: the one speech box through which the world's NPCs talk to the user: the NPC's name and
// picture, a line, and either a tap-to-close panel with a "next" or an "ok" mark (message dialog) or a
// confirm and a cancel button (question dialog). A new box replaces the open one. Closing in any way
// hides the box and, 0.2 s later, runs its close action and destroys it; a box that goes with its scene
// runs nothing. Built from the built-in template on its own canvas above the others. Owned by its
// GameObject; main thread only.
//
//   NPCDialogUI::Show("Nimbi", "안녕!", false, true, {}, [] { Next(); });
//   NPCDialogUI::Show("BuildNPC", text, "구매", "다음에", false, true, [] { Buy(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora {

class NPCDialogUI : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/NpcDialog";
  static constexpr const char* kPictureFolder = "_Local/Sprites/NPC/";
  static constexpr float kCloseActionDelay = 0.2f;

  // Set on the template.
  Engine::Ref<Engine::GameObject> _box;
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Text> _contentText;
  Engine::Ref<Engine::Button> _panelButton;
  Engine::Ref<Engine::GameObject> _nextImg;
  Engine::Ref<Engine::GameObject> _okImg;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Button> _cancelButton;
  float _autoCloseTimeSec = 3;

  NPCDialogUI() = default;
  NPCDialogUI(const NPCDialogUI& other) = default;

  static void RegisterTemplate();
  // The open box, or null.
  static NPCDialogUI* Current() { return _current.get(); }

  // A message dialog, closed by a tap or, when isAutoClose, by itself.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content, bool isAutoClose, bool isContinue,
                           Action onShowAction = {}, Action onCloseAction = {}, bool onAnimation = false);
  // A question dialog, closed only by its buttons (the confirm one on the right when isRightBtn); empty
  // captions keep the template's.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content,
                           const std::string& confirmButtonText, const std::string& cancelButtonText, bool isRightBtn,
                           bool showCancelBtn, Action confirmAction = {}, Action cancelAction = {},
                           Action onShowAction = {}, Action onCloseAction = {}, bool onAnimation = false);
  // The NPC's picture, null for none; the talks write one NPC both "BuildNPC" and "buildNPC", and
  // both find it.
  static std::shared_ptr<Engine::Texture2D> LoadPicture(const std::string& npcName);

  const std::string& NpcName() const { return _npcName; }
  const std::string& Content() const { return _content; }
  const std::string& ConfirmText() const { return _confirmText; }
  const std::string& CancelText() const { return _cancelText; }
  bool IsRightBtn() const { return _isRightBtn; }
  bool ShowsCancelBtn() const { return _showCancelBtn; }
  bool IsClosed() const { return _isClosed; }
  const std::shared_ptr<Engine::Texture2D>& Picture() const { return _picture; }

  void OnClickPanel() { CloseDialog(); }
  void OnClickConfirmBtn();
  void OnClickCancelBtn();
  void CloseDialog();

  void OnDestroy() override;

 private:
  static NPCDialogUI* Open(const std::string& npcName, const std::string& content, Action onCloseAction);
  void ShowButtons(bool isRightBtn, bool showCancelBtn);
  Engine::Routine AutoClose();
  Engine::Routine CloseAfterDelay();

  static inline Engine::Ref<NPCDialogUI> _current;
  std::string _npcName, _content, _confirmText, _cancelText;
  bool _isRightBtn = false;
  bool _showCancelBtn = false;
  bool _isClosed = false;
  Action _confirmAction, _cancelAction, _onCloseAction;
  std::shared_ptr<Engine::Texture2D> _picture;
};

}  // namespace Plimora
