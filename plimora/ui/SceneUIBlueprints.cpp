// The built-in templates outside the popup family: the UI manager's canvas, the toasts, the dialog
// box, the fade panel, and the older scene popup.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/DialogPopupUI.h"
#include "plimora/ui/FadeInFadeOutPanel.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/TopToastMessageUI.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

// The top toast uses white with black text and the bottom one blue with white text; both let 5
// percent of the scene show through.
constexpr Engine::Color kWhiteToastColor{1, 1, 1, 0.95f};
constexpr Engine::Color kBlueToastColor{0.29f, 0.34f, 1, 0.95f};

}  // namespace

// Builds the fade panel's state machine: two states and two triggers, with no clip attached here.
// The conditions find their triggers by name, so the strings, spaces included, must match the
// parameters added above them and whatever code sets them.
std::shared_ptr<Engine::RuntimeAnimatorController> UIBlueprints::FadeController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("FadeInFadeOut");
  controller->AddParameter("Fade In", Engine::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Fade Out", Engine::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Shown");
  layer.AddState("Faded");
  // The names run crosswise: "Fade In" leads to Faded and "Fade Out" to Shown. Starting from any
  // state lets either trigger work without knowing the current one.
  layer.AddAnyStateTransition("Faded").conditions = {{Engine::AnimatorConditionMode::If, "Fade In"}};
  layer.AddAnyStateTransition("Shown").conditions = {{Engine::AnimatorConditionMode::If, "Fade Out"}};
  return controller;
}

// Sets up the root on which the UI panels live: a canvas, its scaler and the panel manager.
void UIBlueprints::BuildCanvas(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  root.AddComponent<Engine::Canvas>();
  auto* scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  // A match of 1 scales by height alone: a screen 2160 high gives a factor of 2 at any width, so
  // the layout keeps its height of 1080 units and only the width varies.
  scaler->SetMatchWidthOrHeight(1);
  root.AddComponent<PlimoraUIPanelManagerBase>();
}

// Builds both toasts from one layout; top picks the screen edge, the background and the text
// colour.
void UIBlueprints::BuildToast(Engine::GameObject& root, bool top) {
  const Engine::Vector2 anchor = top ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0.5f, 0};
  auto* rect = UIBuild::Place(root, {900, 100}, {}, anchor, anchor);
  // The pivot equals the anchor, so with a zero offset the toast lies against its edge: at the top
  // it hangs 100 units down, at the bottom it rises 100 units up.
  rect->SetPivot(anchor);
  Engine::RectTransform* body = UIBuild::StretchChild("Notification", rect);
  UIBuild::Fill(*body->gameObject(), top ? kWhiteToastColor : kBlueToastColor);
  body->gameObject()->AddComponent<Engine::CanvasGroup>();
  // The panel and its CanvasGroup sit on the stretched child, while TopToastMessageUI goes on the
  // root, so the visible body can be switched or faded apart from the component that drives it.
  auto* panel = body->gameObject()->AddComponent<NotificationPanel>();
  Engine::Text* text = UIBuild::MakeLabel("Text", body, "", {860, 90}, 32);
  text->SetColor(top ? Engine::Color::black() : Engine::Color::white());

  auto* toast = root.AddComponent<TopToastMessageUI>();
  toast->_notificationManager = panel;
  toast->_text = text;
}

// Builds the dialog strip at the bottom of the screen, with a speaker name, a text, a button of
// its own and a click area over the whole strip.
void UIBlueprints::BuildDialogPopup(Engine::GameObject& root) {
  UIBuild::Place(root, {1280, 126}, {0, 51}, {0.5f, 0}, {0.5f, 0});
  UIBuild::Fill(root, Engine::Color::white());
  root.AddComponent<Engine::CanvasGroup>();
  root.AddComponent<NotificationPanel>();
  // This button covers the full strip and is made first, so the siblings added later are drawn
  // above it.
  Engine::RectTransform* panelButtonRect = UIBuild::StretchChild("PanelButton", root.transform());
  auto* panelButton = panelButtonRect->gameObject()->AddComponent<Engine::Button>();
  // A button needs a graphic to receive clicks; a fully transparent fill gives it one without
  // hiding the white background.
  panelButton->SetTargetGraphic(UIBuild::Fill(*panelButtonRect->gameObject(), Engine::Color::clear()));
  Engine::Text* name = UIBuild::MakeLabel("Name", root.transform(), "", {400, 50}, 30);
  Engine::RectTransform::Of(name->transform())->SetAnchoredPosition({-400, 60});
  Engine::Text* content = UIBuild::MakeLabel("Content", root.transform(), "", {0, 0});
  // The label is made with zero size because stretching it to the strip decides its real extent.
  UIBuild::Stretch(*content->gameObject());
  content->SetColor(Engine::Color::black());
  // Made after PanelButton, it lies above it and takes the clicks within its own area.
  Engine::Button* button = UIBuild::MakeButton("Button", root.transform(), "", {240, 90}, {480, 0});

  auto* dialog = root.AddComponent<DialogPopupUI>();
  dialog->_name = name;
  dialog->_content = content;
  dialog->_button = button;
  // Passing true includes inactive objects, so the label is found even when the template is built
  // switched off.
  dialog->_buttonText = button->GetComponentInChildren<Engine::Text>(true);
  dialog->_panelButton = panelButton;
}

// Builds a black sheet over its whole parent, with the animator that fades it.
void UIBlueprints::BuildFadePanel(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  // The sheet ignores raycasts, so it doesn't swallow clicks meant for the UI beneath it.
  UIBuild::Fill(root, Engine::Color::black())->SetRaycastTarget(false);
  root.AddComponent<Engine::CanvasGroup>();
  auto* animator = root.AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(FadeController());
  auto* fade = root.AddComponent<FadeInFadeOutPanel>();
  fade->_animator = animator;
}

// Builds the older popup: a dimmed backdrop, a box with its texts, and a row with a cancel and a
// confirm button. The parts are made first, then handed to PopupUI, and the root gets its former
// active state back at the end.
void UIBlueprints::BuildPopupUI(Engine::GameObject& root) {
  // A scene builds it in place: it must not wake before its parts are set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  UIBuild::Stretch(root);
  Engine::RectTransform* shown = UIBuild::StretchChild("Root", root.transform());
  // Black at 60 percent darkens the scene behind the box. It belongs to Root, so it vanishes
  // together with the box.
  UIBuild::Fill(*shown->gameObject(), Engine::Color(0, 0, 0, 0.6f));
  shown->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* notification = shown->gameObject()->AddComponent<NotificationPanel>();
  Engine::RectTransform* box = UIBuild::Child("Box", shown, {800, 420});
  UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  Engine::RectTransform* warning = UIBuild::Child("WarningIcon", box, {96, 96}, {0, -70}, {0.5f, 1}, {0.5f, 1});
  UIBuild::Fill(*warning->gameObject(), PopupUI::WarningTextColor);
  // The icon starts hidden, as does the second text below; a popup that needs them has to switch
  // them on.
  warning->gameObject()->SetActive(false);
  Engine::RectTransform* lines = UIBuild::Child("Lines", box, {720, 220}, {0, 40});
  auto* layout = lines->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // Without this the layout would share out spare height among the lines and pull them apart.
  layout->SetChildForceExpandHeight(false);
  Engine::Text* content = UIBuild::MakeLabel("Content", lines, "", {720, 120});
  Engine::Text* semicontent = UIBuild::MakeLabel("Semicontent", lines, "", {720, 120});
  // A layout group skips inactive children, so while this is hidden the content line is laid out
  // alone.
  semicontent->gameObject()->SetActive(false);
  Engine::RectTransform* row = UIBuild::Child("Buttons", box, {720, 100}, {0, 60}, {0.5f, 0}, {0.5f, 0});
  // Two buttons of 300 with a gap of 20 take 620 of the row's 720 units.
  row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(20);
  Engine::Button* cancel = UIBuild::MakeButton("CancelButton", row, std::string(StringDefine::BTN_CANCEL), {300, 100});
  Engine::Button* confirm =
      UIBuild::MakeButton("ConfirmButton", row, std::string(StringDefine::BTN_CONFIRM), {300, 100});

  auto* popup = root.AddComponent<PopupUI>();
  popup->_popupContent = content;
  popup->_popupSemiContent = semicontent;
  popup->_confirmBtn = confirm;
  // The root is inactive at this point, so a search without true would not find the button's
  // label.
  popup->_confirmBtn_text = confirm->GetComponentInChildren<Engine::Text>(true);
  popup->_cancelBtn = cancel;
  popup->_cancelBtn_text = cancel->GetComponentInChildren<Engine::Text>(true);
  popup->_verticalLayoutGroup = layout;
  // _root is the Root child, not the object that carries PopupUI, so hiding it leaves the
  // component itself active.
  popup->_root = shown->gameObject();
  popup->_btnRoot = row->gameObject();
  popup->_waringIcon = warning->gameObject();
  popup->_popupRect = box;
  popup->_notification = notification;
  // Every click hides the popup first; the caller's action follows.
  for (Engine::Button* button : {confirm, cancel})
    button->onClick.AddPersistentListener([target = Engine::Ref<PopupUI>(popup)] {
      if (target) target->OnClickBtn();
    });
  // A root that was active wakes here with every field and listener in place; one that was
  // inactive stays so until its owner activates it.
  root.SetActive(wasActive);
}

}  // namespace Plimora::UI
