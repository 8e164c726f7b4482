#include "plimora/companions/NPCDialogUI.h"

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

// Its own canvas, above every other one: the tutorial's touch blocker among them.
constexpr int kSortingOrder = 200;

void BuildTemplate(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  B::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* dialog = root.AddComponent<NPCDialogUI>();
  Engine::RectTransform* box = B::Child("Box", root.transform(), {1280, 260}, {0, 210}, {0.5f, 0}, {0.5f, 0});
  B::Fill(*box->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  dialog->_panelButton = box->gameObject()->AddComponent<Engine::Button>();
  dialog->_nameText = B::MakeLabel("Name", box, "", {400, 50}, 30);
  Engine::RectTransform::Of(dialog->_nameText->transform())->SetAnchoredPosition({-400, 95});
  dialog->_contentText = B::MakeLabel("Content", box, "", {1100, 140});
  dialog->_nextMarker = B::MakeLabel("Next", box, "▼", {50, 50})->gameObject();
  Engine::RectTransform::Of(dialog->_nextMarker->transform())->SetAnchoredPosition({600, -100});
  dialog->_okMarker = B::MakeLabel("Ok", box, "OK", {80, 50})->gameObject();
  Engine::RectTransform::Of(dialog->_okMarker->transform())->SetAnchoredPosition({580, -100});
  dialog->_confirmButton = B::MakeButton("ConfirmButton", box, "확인", {220, 80}, {-130, -160});
  dialog->_cancelButton = B::MakeButton("CancelButton", box, "취소", {220, 80}, {130, -160});
}

void SetCaption(Engine::Button* button, const std::string& text) {
  if (text.empty() || !button) return;
  if (Engine::Transform* label = button->transform()->Find("Text"))
    if (auto* caption = label->gameObject()->GetComponent<Engine::Text>()) caption->SetText(text);
}

}  // namespace

void NPCDialogUI::RegisterTemplate() { Engine::Resources::RegisterBlueprint(kBlueprint, &BuildTemplate); }

NPCDialogUI* NPCDialogUI::Open(const std::string& npcName, const std::string& content, Action onClose) {
  if (NPCDialogUI* open = Current()) open->Close();
  NPCDialogUI* blueprint = Engine::Resources::Load<NPCDialogUI>(kBlueprint);
  if (!blueprint) return nullptr;
  NPCDialogUI* dialog = Engine::Instantiate(blueprint);
  dialog->_onClose = std::move(onClose);
  if (dialog->_nameText) dialog->_nameText->SetText(npcName);
  if (dialog->_contentText) dialog->_contentText->SetText(content);
  _current = dialog;
  return dialog;
}

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content, bool isContinue,
                               Action onClose) {
  NPCDialogUI* dialog = Open(npcName, content, std::move(onClose));
  if (!dialog) return nullptr;
  if (dialog->_nextMarker) dialog->_nextMarker->SetActive(isContinue);
  if (dialog->_okMarker) dialog->_okMarker->SetActive(!isContinue);
  if (dialog->_confirmButton) dialog->_confirmButton->gameObject()->SetActive(false);
  if (dialog->_cancelButton) dialog->_cancelButton->gameObject()->SetActive(false);
  if (dialog->_panelButton)
    dialog->_panelButton->onClick.AddListener([self = Engine::Ref<NPCDialogUI>(dialog)] {
      if (self) self->Close();
    });
  return dialog;
}

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content, const std::string& confirmText,
                               const std::string& cancelText, bool isRightBtn, bool showCancelBtn,
                               Action confirmAction, Action cancelAction, Action onClose) {
  NPCDialogUI* dialog = Open(npcName, content, std::move(onClose));
  if (!dialog) return nullptr;
  dialog->_confirmAction = std::move(confirmAction);
  dialog->_cancelAction = std::move(cancelAction);
  if (dialog->_nextMarker) dialog->_nextMarker->SetActive(false);
  if (dialog->_okMarker) dialog->_okMarker->SetActive(false);
  const Engine::Ref<NPCDialogUI> self(dialog);
  if (Engine::Button* confirm = dialog->_confirmButton.get()) {
    SetCaption(confirm, confirmText);
    // Alone, the confirm button stands in the middle, or at the cancel button's place when asked.
    if (!showCancelBtn)
      Engine::RectTransform::Of(confirm->transform())->SetAnchoredPosition({isRightBtn ? 130.0f : 0.0f, -160});
    confirm->onClick.AddListener([self] {
      if (self) self->OnClickConfirmBtn();
    });
  }
  if (Engine::Button* cancel = dialog->_cancelButton.get()) {
    SetCaption(cancel, cancelText);
    cancel->gameObject()->SetActive(showCancelBtn);
    cancel->onClick.AddListener([self] {
      if (self) self->OnClickCancelBtn();
    });
  }
  return dialog;
}

void NPCDialogUI::OnClickConfirmBtn() {
  Action action = _confirmAction;
  Close();
  if (action) action();
}

void NPCDialogUI::OnClickCancelBtn() {
  Action action = _cancelAction;
  Close();
  if (action) action();
}

void NPCDialogUI::Close() {
  if (_closed) return;
  _closed = true;
  if (_current.get() == this) _current = nullptr;
  Action onClose = std::move(_onClose);
  Engine::Destroy(gameObject());
  if (onClose) onClose();
}

// A box that goes with its scene runs nothing: whoever waited on it goes with the scene too.
void NPCDialogUI::OnDestroy() {
  if (_current.get() == this) _current = nullptr;
}

}  // namespace Plimora
