// The built-in template of the NPC speech box.
#include "engine/assets/Blueprints.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

// Its own canvas, above every other one: a tutorial's touch blocker among them.
constexpr int kNpcDialogSortingOrder = 200;

// A row of the confirm and the cancel button, laid out so a lone confirm button keeps the row's side.
Engine::GameObject* BuildNpcDialogButtonRow(NPCDialogUI* dialog, const char* name, Engine::Transform* box,
                                            Engine::TextAnchor side) {
  // Builds one row holding both buttons. It is called twice, so both rows contain buttons with the
  // same two names; a lookup by name has to start from the row that is shown, or it may find the
  // hidden twin.
  Engine::RectTransform* row = B::Child(name, box, {1200, 80}, {0, -160});
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(side);
  layout->SetSpacing(40);
  // With size control and expansion off, the buttons keep their own 220 by 80. Two of them take
  // 220 + 40 + 220 = 480 of the 1200 wide row, and the alignment decides where that group sits.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // The click handlers hold a Ref and test it, so a press that arrives after the box is gone does
  // nothing.
  const Engine::Ref<NPCDialogUI> self(dialog);
  B::MakeButton(NPCDialogUI::kConfirmButtonName, row, "확인", {220, 80})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickConfirmBtn();
  });
  B::MakeButton(NPCDialogUI::kCancelButtonName, row, "취소", {220, 80})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickCancelBtn();
  });
  // Both rows start hidden: a message dialog shows neither, a question dialog turns one on.
  row->gameObject()->SetActive(false);
  return row->gameObject();
}

void BuildNpcDialogTemplate(Engine::GameObject& root) {
  B::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kNpcDialogSortingOrder);
  auto* dialog = root.AddComponent<NPCDialogUI>();
  const Engine::Ref<NPCDialogUI> self(dialog);

  Engine::RectTransform* black = B::StretchChild("Black", root.transform());
  // The dimming layer takes no raycasts, so it never receives the tap that closes the box.
  B::Fill(*black->gameObject(), Engine::Color(0, 0, 0, 0.5f))->SetRaycastTarget(false);
  dialog->_blackObject = black->gameObject();

  Engine::RectTransform* box = B::Child("Box", root.transform(), {1280, 260}, {0, 210}, {0.5f, 0}, {0.5f, 0});
  B::Fill(*box->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  box->gameObject()->AddComponent<Engine::CanvasGroup>();
  dialog->_notificationManager = box->gameObject()->AddComponent<UI::NotificationPanel>();
  // The whole box is the tap target. A question dialog has this button not interactable, which
  // leaves its row as the way to close it.
  dialog->_panelButton = box->gameObject()->AddComponent<Engine::Button>();
  dialog->_panelButton->onClick.AddPersistentListener([self] {
    if (self) self->OnClickPanel();
  });

  Engine::RectTransform* picture = B::Child("NpcImage", box, {240, 240}, {-520, 170});
  dialog->_targetNpcImg = picture->gameObject()->AddComponent<Engine::RawImage>();
  // Sprite and live capture share one place and size because at most one of them is shown. The
  // live one starts hidden and is turned on for an animated NPC.
  Engine::RectTransform* live = B::Child("NpcRawImage", box, {240, 240}, {-520, 170});
  dialog->_targetNpcRawImg = live->gameObject()->AddComponent<Engine::RawImage>();
  live->gameObject()->SetActive(false);

  dialog->_nameText = B::MakeLabel("Name", box, "", {400, 50}, 30);
  Engine::RectTransform::Of(dialog->_nameText->transform())->SetAnchoredPosition({-400, 95});
  Engine::RectTransform* block = B::Child("ContentBlock", box, {1100, 140});
  // The text sits in a layout group so that its alignment can change per dialog: left for a
  // question, centred for a message.
  dialog->contentVerticalLayoutGroup = block->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  dialog->_content = B::MakeLabel("Content", block, "", {1100, 140});

  // Both marks are active in the template, so each opened box has to hide what it does not need: a
  // message keeps one of them, a question neither.
  dialog->_nextImg = B::MakeLabel("Next", box, "▼", {50, 50})->gameObject();
  Engine::RectTransform::Of(dialog->_nextImg->transform())->SetAnchoredPosition({600, -100});
  dialog->_okImg = B::MakeLabel("Ok", box, "OK", {80, 50})->gameObject();
  Engine::RectTransform::Of(dialog->_okImg->transform())->SetAnchoredPosition({580, -100});

  dialog->buttonStyleNormal =
      BuildNpcDialogButtonRow(dialog, "ButtonStyleNormal", box, Engine::TextAnchor::MiddleCenter);
  dialog->buttonStyleRight = BuildNpcDialogButtonRow(dialog, "ButtonStyleRight", box, Engine::TextAnchor::MiddleRight);
}

}  // namespace

// Hands over the builder under the path kBlueprint, the key by which the template is found.
void NPCDialogUI::RegisterTemplate() { Engine::Blueprints::Register(kBlueprint, &BuildNpcDialogTemplate); }

}  // namespace Plimora
