// NPCDialogUI: the one speech box through which the world's NPCs talk to the user: the NPC's name and
// picture (a sprite, or the live capture of the NPC), a line, and either a tap-to-close panel with a
// "next" or an "ok" mark (message dialog) or a confirm and a cancel button in one of two rows
// (question dialog). A new box replaces the open one. Closing in any way hides the box and, 0.2 s
// later, runs its close action and destroys it; a box that goes with its scene runs nothing. Built
// from the built-in template on its own canvas above the others. Owned by its GameObject; main thread.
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
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class NPCDialogUI : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/NpcDialog";
  static constexpr const char* kPictureFolder = "_Local/Sprites/NPC/";
  static constexpr const char* kLivePicture = "Sprites/RenderTexture/NPCAnimationCapture";
  static constexpr const char* kConfirmButtonName = "btn-confirm";
  static constexpr const char* kCancelButtonName = "btn-cancel";
  static constexpr float kCloseActionDelay = 0.2f;

  // Set on the template.
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Text> _content;
  Engine::Ref<Engine::Button> _panelButton;
  Engine::Ref<Engine::GameObject> _nextImg;
  Engine::Ref<Engine::GameObject> _okImg;
  Engine::Ref<Engine::RawImage> _targetNpcImg;
  Engine::Ref<Engine::RawImage> _targetNpcRawImg;
  Engine::Ref<Engine::GameObject> _blackObject;
  Engine::Ref<UI::NotificationPanel> _notificationManager;
  Engine::Ref<Engine::GameObject> buttonStyleNormal;
  Engine::Ref<Engine::GameObject> buttonStyleRight;
  Engine::Ref<Engine::VerticalLayoutGroup> contentVerticalLayoutGroup;
  float _autoCloseTimeSec = 3;

  NPCDialogUI() = default;
  NPCDialogUI(const NPCDialogUI& other) = default;

  static void RegisterTemplate();
  // The open box, or null.
  static NPCDialogUI* Current() { return _current.get(); }

  // Every choice spelled out; the two forms below fix some of them.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content, bool useButton, bool isAutoClose,
                           bool isBtnRight, bool showCancelBtn, bool isContinue, const std::string& confirmButtonText,
                           const std::string& cancelButtonText, Action confirmAction, Action cancelAction,
                           Action onShowAction, Action oncloseAction, bool onAnimation);
  // A message dialog, closed by a tap or, when isAutoClose, by itself.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content, bool isAutoClose, bool isContinue,
                           Action onShowAction = {}, Action onCloseAction = {}, bool onAnimation = false);
  // A question dialog, closed only by its buttons (in the right-hand row when isRightBtn); empty
  // captions keep the template's.
  static NPCDialogUI* Show(const std::string& npcName, const std::string& content,
                           const std::string& confirmButtonText, const std::string& cancelButtonText, bool isRightBtn,
                           bool showCancelBtn, Action confirmAction = {}, Action cancelAction = {},
                           Action onShowAction = {}, Action onCloseAction = {}, bool onAnimation = false);
  // The NPC's picture, null for none; the talks write one NPC both "BuildNPC" and "buildNPC", and
  // both find it.
  static std::shared_ptr<Engine::Texture2D> LoadPicture(const std::string& npcName);

  UI::NotificationPanel* NotificationMng() const { return _notificationManager.get(); }
  const std::string& NpcName() const { return _npcName; }
  const std::string& Content() const { return _text; }
  const std::string& ConfirmText() const { return _confirmText; }
  const std::string& CancelText() const { return _cancelText; }
  bool IsRightBtn() const { return _isRightBtn; }
  bool ShowsCancelBtn() const { return _showCancelBtn; }
  bool IsClosed() const { return _isClosed; }
  const std::shared_ptr<Engine::Texture2D>& Picture() const { return _picture; }
  // The shown row's buttons; null on a message dialog.
  Engine::Button* ConfirmButton() const;
  Engine::Button* CancelButton() const;

  void OnClickPanel() { CloseDialog(); }
  void OnClickConfirmBtn();
  void OnClickCancelBtn();
  void CloseDialog();
  // Starts the automatic close now.
  void StartTimer();

  void OnDestroy() override;

 private:
  void Init(const std::string& npcName, const std::string& content, bool useButton, bool isAutoClose,
            bool isBtnRight, bool showCancelBtn, bool isContinue, const std::string& confirmButtonText,
            const std::string& cancelButtonText, Action confirmAction, Action cancelAction, bool onAnimation);
  void ShowPicture(const std::string& npcName, bool onAnimation);
  void ShowButtons(bool isBtnRight, bool showCancelBtn);
  void AlignContent(Engine::TextAnchor anchor);
  Engine::GameObject* ShownRow() const;
  Engine::Routine AutoClose();
  Engine::Routine CloseAfterDelay();

  static inline Engine::Ref<NPCDialogUI> _current;
  std::string _npcName, _text, _confirmText, _cancelText;
  bool _useButton = false;
  bool _isRightBtn = false;
  bool _showCancelBtn = false;
  bool _isClosed = false;
  bool _timerStarted = false;
  Action _confirmAction, _cancelAction, _oncloseAction;
  std::shared_ptr<Engine::Texture2D> _picture;
};

}  // namespace Plimora
