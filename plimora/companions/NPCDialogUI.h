// NPCDialogUI: an NPC's dialog box with its picture, text and confirm and cancel buttons. So far the
// box's state and its buttons' actions, which the world's builder and zone talks use; its template
// and the talking animations come with the NPC features' own work. One box at a time: a new box
// closes the open one. Owned by its GameObject; main thread only.
//
//   NPCDialogUI* box = NPCDialogUI::Show("BuildNPC", text, "구매", "다음에", false, true, [] { Buy(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace Plimora {

class NPCDialogUI : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kPictureFolder = "_Local/Sprites/NPC/";
  static constexpr float kCloseActionDelay = 0.2f;

  NPCDialogUI() = default;
  NPCDialogUI(const NPCDialogUI& other) = default;

  // The open box, or null.
  static NPCDialogUI* Current() { return _current.get(); }
  // A box with a confirm button (on the right when isRightBtn) and, when showCancelBtn, a cancel
  // button; empty captions keep the template's. A tap on the panel does not close it.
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

  void OnClickConfirmBtn();
  void OnClickCancelBtn();
  // Runs the close action 0.2 s later and destroys the box.
  void Close();

  void OnDestroy() override;

 private:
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
