/*
 * Shows one NPC talk box at a time, either with a confirm and an optional cancel button or as a
 * plain line that a touch on the panel or a timer can close. The Show overloads all lead to the
 * longest one, which closes the open box, instantiates the blueprint, fills it through Init and
 * makes it current. Every way of closing passes through CloseDialog, which acts once, and the
 * close action and the destruction follow after a delay. So an old box may still be fading while
 * the new one is current.
 */
#include "plimora/companions/NPCDialogUI.h"

#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

namespace {

void SetNpcDialogActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The row's button of that name, inactive ones included.
Engine::Button* NpcDialogRowButton(const Engine::GameObject* row, std::string_view name) {
  if (!row) return nullptr;
  // Both rows use the same button names, so the search stays within one row. The first match wins.
  for (Engine::Button* button : row->GetComponentsInChildren<Engine::Button>(true))
    if (button->gameObject()->name() == name) return button;
  return nullptr;
}

void SetNpcDialogCaption(Engine::Button* button, const std::string& text) {
  // Empty text keeps the caption that the template has.
  if (text.empty() || !button) return;
  if (auto* caption = button->GetComponentInChildren<Engine::Text>(true)) caption->SetText(text);
}

}  // namespace

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content, bool useButton,
                               bool isAutoClose, bool isBtnRight, bool showCancelBtn, bool isContinue,
                               const std::string& confirmButtonText, const std::string& cancelButtonText,
                               Action confirmAction, Action cancelAction, Action onShowAction, Action oncloseAction,
                               bool onAnimation) {
  // The old box's close action still runs, but only after its delay, and so after the new box has
  // been shown.
  if (NPCDialogUI* open = Current()) open->CloseDialog();
  _current = nullptr;
  // Registered on first use, so callers need no setup of their own.
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) RegisterTemplate();
  NPCDialogUI* blueprint = Engine::Resources::Load<NPCDialogUI>(kBlueprint);
  if (!blueprint) return nullptr;
  // A root canvas of its own: the canvas places it over the screen, so no transform is set here.
  NPCDialogUI* dialog = Engine::Instantiate(blueprint);
  dialog->Init(npcName, content, useButton, isAutoClose, isBtnRight, showCancelBtn, isContinue, confirmButtonText,
               cancelButtonText, std::move(confirmAction), std::move(cancelAction), onAnimation);
  // Set after Init; the close action is run by a delayed coroutine and so is in place in time.
  dialog->_oncloseAction = std::move(oncloseAction);
  _current = dialog;
  // Runs after the box has become current, so the action can already reach it through Current().
  if (onShowAction) onShowAction();
  return dialog;
}

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content, bool isAutoClose,
                               bool isContinue, Action onShowAction, Action onCloseAction, bool onAnimation) {
  // A line without buttons: the fixed values are no button, right-hand row and no cancel, and the
  // last two have no effect without buttons.
  return Show(npcName, content, false, isAutoClose, true, false, isContinue, "", "", {}, {}, std::move(onShowAction),
              std::move(onCloseAction), onAnimation);
}

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content,
                               const std::string& confirmButtonText, const std::string& cancelButtonText,
                               bool isRightBtn, bool showCancelBtn, Action confirmAction, Action cancelAction,
                               Action onShowAction, Action onCloseAction, bool onAnimation) {
  // With buttons the box neither closes by itself nor shows the continue mark; the player has to
  // answer.
  return Show(npcName, content, true, false, isRightBtn, showCancelBtn, false, confirmButtonText, cancelButtonText,
              std::move(confirmAction), std::move(cancelAction), std::move(onShowAction), std::move(onCloseAction),
              onAnimation);
}

void NPCDialogUI::Init(const std::string& npcName, const std::string& content, bool useButton, bool isAutoClose,
                       bool isBtnRight, bool showCancelBtn, bool isContinue, const std::string& confirmButtonText,
                       const std::string& cancelButtonText, Action confirmAction, Action cancelAction,
                       bool onAnimation) {
  _npcName = npcName;
  _text = content;
  _useButton = useButton;
  _isRightBtn = isBtnRight;
  // Cancel counts only together with buttons, so a request for cancel alone is stored as false.
  _showCancelBtn = useButton && showCancelBtn;
  if (_nameText) _nameText->SetText(npcName);
  if (_content) _content->SetText(content);
  ShowPicture(npcName, onAnimation);
  // Both rows go off first; ShowButtons then switches on just the one that is asked for.
  SetNpcDialogActive(buttonStyleNormal, false);
  SetNpcDialogActive(buttonStyleRight, false);
  if (useButton) {
    _confirmText = confirmButtonText;
    _confirmAction = std::move(confirmAction);
    if (showCancelBtn) {
      _cancelText = cancelButtonText;
      _cancelAction = std::move(cancelAction);
    }
    SetNpcDialogActive(_okImg, false);
    SetNpcDialogActive(_nextImg, false);
    // With buttons the panel itself takes no clicks, so a touch beside them can't pass for an
    // answer.
    if (_panelButton) _panelButton->SetInteractable(false);
    ShowButtons(isBtnRight, showCancelBtn);
    AlignContent(Engine::TextAnchor::MiddleLeft);
  } else {
    AlignContent(Engine::TextAnchor::MiddleCenter);
    // Exactly one mark shows: the next mark when more follows, else the ok mark.
    SetNpcDialogActive(_okImg, !isContinue);
    SetNpcDialogActive(_nextImg, isContinue);
    if (_panelButton) _panelButton->SetInteractable(true);
    if (isAutoClose) StartTimer();
  }
  if (_notificationManager) _notificationManager->OpenWindow();
}

// The still picture and the live one exclude each other. A name without animation shows the still
// picture, animation shows the live one even when a name is given, and with neither both are off.
void NPCDialogUI::ShowPicture(const std::string& npcName, bool onAnimation) {
  const bool shown = !npcName.empty() || onAnimation;
  if (_targetNpcImg) {
    _targetNpcImg->gameObject()->SetActive(shown && !onAnimation);
    if (!npcName.empty() && !onAnimation) {
      _picture = LoadPicture(npcName);
      _targetNpcImg->SetTexture(_picture);
    }
  }
  if (_targetNpcRawImg) {
    _targetNpcRawImg->gameObject()->SetActive(onAnimation);
    if (onAnimation) _targetNpcRawImg->SetTexture(ResourceManager::LoadRenderTextrue(kLivePicture, ".renderTexture"));
  }
}

void NPCDialogUI::ShowButtons(bool isBtnRight, bool showCancelBtn) {
  const Engine::Ref<Engine::GameObject>& row = isBtnRight ? buttonStyleRight : buttonStyleNormal;
  SetNpcDialogActive(row, true);
  if (Engine::Button* confirm = NpcDialogRowButton(row.get(), kConfirmButtonName)) {
    confirm->gameObject()->SetActive(true);
    SetNpcDialogCaption(confirm, _confirmText);
  }
  if (Engine::Button* cancel = NpcDialogRowButton(row.get(), kCancelButtonName)) {
    // Set in both directions, so a cancel button left active in the template is hidden when none
    // is wanted.
    cancel->gameObject()->SetActive(showCancelBtn);
    if (showCancelBtn) SetNpcDialogCaption(cancel, _cancelText);
  }
}

void NPCDialogUI::AlignContent(Engine::TextAnchor anchor) {
  if (contentVerticalLayoutGroup) contentVerticalLayoutGroup->SetChildAlignment(anchor);
  if (_content) _content->SetAlignment(anchor);
}

Engine::GameObject* NPCDialogUI::ShownRow() const {
  if (!_useButton) return nullptr;
  return (_isRightBtn ? buttonStyleRight : buttonStyleNormal).get();
}

Engine::Button* NPCDialogUI::ConfirmButton() const { return NpcDialogRowButton(ShownRow(), kConfirmButtonName); }

// A cancel button that was switched off counts as absent, so callers get null for a box with
// confirm only.
Engine::Button* NPCDialogUI::CancelButton() const {
  Engine::Button* cancel = NpcDialogRowButton(ShownRow(), kCancelButtonName);
  return cancel && cancel->gameObject()->activeSelf() ? cancel : nullptr;
}

std::shared_ptr<Engine::Texture2D> NPCDialogUI::LoadPicture(const std::string& npcName) {
  if (npcName.empty()) return nullptr;
  // Built-in assets are looked up without regard to case, so one picture serves either spelling.
  return ResourceManager::Load<Engine::Texture2D>(kPictureFolder + npcName, ".png");
}

void NPCDialogUI::OnClickConfirmBtn() {
  if (_isClosed) return;
  // The action runs before the box closes, as a local copy. If it opens another box through Show,
  // that call closes this one, and the CloseDialog below returns at its guard without touching the
  // new box.
  if (Action action = _confirmAction) action();
  CloseDialog();
}

void NPCDialogUI::OnClickCancelBtn() {
  if (_isClosed) return;
  if (Action action = _cancelAction) action();
  CloseDialog();
}

void NPCDialogUI::CloseDialog() {
  if (_isClosed) return;
  // Set before anything else, so later clicks, the timer and repeated calls all stop at the guard,
  // and the close action is scheduled once.
  _isClosed = true;
  if (_current.get() == this) _current = nullptr;
  SetNpcDialogActive(_blackObject, false);
  if (_notificationManager) {
    // A closed box takes no more touches while it fades out; they belong to what lies behind.
    if (auto* group = _notificationManager->GetComponent<Engine::CanvasGroup>()) group->SetBlocksRaycasts(false);
    _notificationManager->CloseWindow();
  }
  StartCoroutine(CloseAfterDelay());
}

void NPCDialogUI::StartTimer() {
  // One timer per box, and none for a box already closed.
  if (_timerStarted || _isClosed) return;
  _timerStarted = true;
  StartCoroutine(AutoClose());
}

Engine::Routine NPCDialogUI::AutoClose() {
  co_await Engine::WaitForSeconds(_autoCloseTimeSec);
  // Does nothing when the player closed the box before the time was up.
  CloseDialog();
}

Engine::Routine NPCDialogUI::CloseAfterDelay() {
  co_await Engine::WaitForSeconds(kCloseActionDelay);
  // Moved out of the member, so it can't run twice, and run before the object is destroyed.
  if (Action action = std::move(_oncloseAction)) action();
  Engine::Destroy(gameObject());
}

void NPCDialogUI::OnDestroy() {
  // The delayed destruction of an old box can come after a new one was shown; the comparison keeps
  // the new one current.
  if (_current.get() == this) _current = nullptr;
}

}  // namespace Plimora
