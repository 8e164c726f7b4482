#include "plimora/companions/NPCDialogUI.h"

#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/ui/Canvas.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

// Its own canvas, above every other one: a tutorial's touch blocker among them.
constexpr int kSortingOrder = 200;
constexpr float kButtonY = -160;

void BuildTemplate(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  B::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* dialog = root.AddComponent<NPCDialogUI>();
  Engine::RectTransform* box = B::Child("Box", root.transform(), {1280, 260}, {0, 210}, {0.5f, 0}, {0.5f, 0});
  B::Fill(*box->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  dialog->_box = box->gameObject();
  dialog->_panelButton = box->gameObject()->AddComponent<Engine::Button>();
  dialog->_nameText = B::MakeLabel("Name", box, "", {400, 50}, 30);
  Engine::RectTransform::Of(dialog->_nameText->transform())->SetAnchoredPosition({-400, 95});
  dialog->_contentText = B::MakeLabel("Content", box, "", {1100, 140});
  dialog->_nextImg = B::MakeLabel("Next", box, "▼", {50, 50})->gameObject();
  Engine::RectTransform::Of(dialog->_nextImg->transform())->SetAnchoredPosition({600, -100});
  dialog->_okImg = B::MakeLabel("Ok", box, "OK", {80, 50})->gameObject();
  Engine::RectTransform::Of(dialog->_okImg->transform())->SetAnchoredPosition({580, -100});
  dialog->_confirmButton = B::MakeButton("btn-confirm", box, "확인", {220, 80}, {-130, kButtonY});
  dialog->_cancelButton = B::MakeButton("btn-cancel", box, "취소", {220, 80}, {130, kButtonY});
}

void SetCaption(Engine::Button* button, const std::string& text) {
  if (text.empty() || !button) return;
  if (Engine::Transform* label = button->transform()->Find("Text"))
    if (auto* caption = label->gameObject()->GetComponent<Engine::Text>()) caption->SetText(text);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void NPCDialogUI::RegisterTemplate() { Engine::Resources::RegisterBlueprint(kBlueprint, &BuildTemplate); }

NPCDialogUI* NPCDialogUI::Open(const std::string& npcName, const std::string& content, Action onCloseAction) {
  if (NPCDialogUI* open = Current()) open->CloseDialog();
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) RegisterTemplate();
  NPCDialogUI* blueprint = Engine::Resources::Load<NPCDialogUI>(kBlueprint);
  if (!blueprint) return nullptr;
  NPCDialogUI* dialog = Engine::Instantiate(blueprint);
  dialog->_npcName = npcName;
  dialog->_content = content;
  dialog->_onCloseAction = std::move(onCloseAction);
  dialog->_picture = LoadPicture(npcName);
  if (dialog->_nameText) dialog->_nameText->SetText(npcName);
  if (dialog->_contentText) dialog->_contentText->SetText(content);
  _current = dialog;
  return dialog;
}

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content, bool isAutoClose,
                               bool isContinue, Action onShowAction, Action onCloseAction, bool /*onAnimation*/) {
  NPCDialogUI* dialog = Open(npcName, content, std::move(onCloseAction));
  if (!dialog) return nullptr;
  dialog->_isRightBtn = true;
  SetActive(dialog->_nextImg, isContinue);
  SetActive(dialog->_okImg, !isContinue);
  if (dialog->_confirmButton) dialog->_confirmButton->gameObject()->SetActive(false);
  if (dialog->_cancelButton) dialog->_cancelButton->gameObject()->SetActive(false);
  if (dialog->_panelButton)
    dialog->_panelButton->onClick.AddListener([self = Engine::Ref<NPCDialogUI>(dialog)] {
      if (self) self->OnClickPanel();
    });
  if (isAutoClose) dialog->StartCoroutine(dialog->AutoClose());
  if (onShowAction) onShowAction();
  return dialog;
}

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content,
                               const std::string& confirmButtonText, const std::string& cancelButtonText,
                               bool isRightBtn, bool showCancelBtn, Action confirmAction, Action cancelAction,
                               Action onShowAction, Action onCloseAction, bool /*onAnimation*/) {
  NPCDialogUI* dialog = Open(npcName, content, std::move(onCloseAction));
  if (!dialog) return nullptr;
  dialog->_confirmText = confirmButtonText;
  dialog->_cancelText = cancelButtonText;
  dialog->_confirmAction = std::move(confirmAction);
  dialog->_cancelAction = std::move(cancelAction);
  SetActive(dialog->_nextImg, false);
  SetActive(dialog->_okImg, false);
  if (dialog->_panelButton) dialog->_panelButton->SetInteractable(false);
  dialog->ShowButtons(isRightBtn, showCancelBtn);
  if (onShowAction) onShowAction();
  return dialog;
}

void NPCDialogUI::ShowButtons(bool isRightBtn, bool showCancelBtn) {
  _isRightBtn = isRightBtn;
  _showCancelBtn = showCancelBtn;
  const Engine::Ref<NPCDialogUI> self(this);
  if (Engine::Button* confirm = _confirmButton.get()) {
    SetCaption(confirm, _confirmText);
    // Alone, the confirm button stands in the middle, or at the cancel button's place when asked.
    if (!showCancelBtn)
      Engine::RectTransform::Of(confirm->transform())->SetAnchoredPosition({isRightBtn ? 130.0f : 0.0f, kButtonY});
    confirm->onClick.AddListener([self] {
      if (self) self->OnClickConfirmBtn();
    });
  }
  if (Engine::Button* cancel = _cancelButton.get()) {
    SetCaption(cancel, _cancelText);
    cancel->gameObject()->SetActive(showCancelBtn);
    cancel->onClick.AddListener([self] {
      if (self) self->OnClickCancelBtn();
    });
  }
}

std::shared_ptr<Engine::Texture2D> NPCDialogUI::LoadPicture(const std::string& npcName) {
  if (npcName.empty()) return nullptr;
  // Built-in assets are looked up without regard to case, so one picture serves either spelling.
  return ResourceManager::Load<Engine::Texture2D>(kPictureFolder + npcName, ".png");
}

void NPCDialogUI::OnClickConfirmBtn() {
  if (_isClosed) return;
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
  _isClosed = true;
  if (_current.get() == this) _current = nullptr;
  SetActive(_box, false);
  StartCoroutine(CloseAfterDelay());
}

Engine::Routine NPCDialogUI::AutoClose() {
  co_await Engine::WaitForSeconds(_autoCloseTimeSec);
  CloseDialog();
}

Engine::Routine NPCDialogUI::CloseAfterDelay() {
  co_await Engine::WaitForSeconds(kCloseActionDelay);
  if (Action action = std::move(_onCloseAction)) action();
  Engine::Destroy(gameObject());
}

void NPCDialogUI::OnDestroy() {
  if (_current.get() == this) _current = nullptr;
}

}  // namespace Plimora
