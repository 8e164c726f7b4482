// The built-in popup templates: a dimmed full-screen root that takes every touch, a white box, the
// content lines and the button row.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUICountdownConfirmPopup.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UISkin.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

constexpr Engine::Color kDim{0, 0, 0, 0.6f};
constexpr Engine::Vector2 kButtonSize{300, 100};

// Builds the row that holds the answers at the foot of the box. Two 300 wide buttons and the
// spacing of 20 take 620 of its 720, so a third button of that size would not fit.
Engine::Transform* ButtonRow(Engine::RectTransform* box) {
  Engine::RectTransform* row = UIBuild::Child("Buttons", box, {720, 100}, {0, 60}, {0.5f, 0}, {0.5f, 0});
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetSpacing(20);
  // One answer or two, they stand in the middle of the box.
  layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
  // With expansion and size control all off, the buttons keep their own 300 by 100 and stay
  // together in the middle instead of being spread or stretched over the row.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  return row;
}

Engine::Text* ContentLabel(Engine::Transform* parent, std::string name) {
  Engine::Text* label = UIBuild::MakeLabel(std::move(name), parent, "", {720, 120});
  label->SetColor(Engine::Color::black());
  return label;
}

}  // namespace

// Prepares the part common to the popups built here, and returns the panel because each builder
// must store it in its popup's notificationManager.
NotificationPanel* UIBlueprints::BuildPopupRoot(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, kDim);
  root.AddComponent<Engine::CanvasGroup>();
  return root.AddComponent<NotificationPanel>();
}

// Adds the box under the dimmed root. The frame sprite is drawn sliced, so its border keeps its
// thickness whatever size the box is given or grows to.
Engine::RectTransform* UIBlueprints::BuildPopupBox(Engine::GameObject& root, Engine::Vector2 size) {
  Engine::RectTransform* box = UIBuild::Child("Box", root.transform(), size);
  SkinSprite::Name(*UIBuild::Fill(*box->gameObject(), UISkin::kPaper), std::string(UISkin::kPanelFrame),
                   Engine::Image::Type::Sliced);
  return box;
}

// Builds the popup whose look can change after it is made: the box, the column of lines, the
// second line and the icon are all handed to the component, which can then resize, space or show
// them. The box has a fixed size, unlike that of the auto-size popup.
void UIBlueprints::BuildCommonPopup(Engine::GameObject& root) {
  NotificationPanel* panel = BuildPopupRoot(root);
  Engine::RectTransform* box = BuildPopupBox(root, {800, 420});
  Engine::RectTransform* warning = UIBuild::Child("WarningIcon", box, {96, 96}, {0, -70}, {0.5f, 1}, {0.5f, 1});
  UIBuild::Fill(*warning->gameObject(), Engine::Color(254.0f / 255, 113.0f / 255, 110.0f / 255, 1));
  // Starts hidden, so a plain message shows no icon until the popup turns it on.
  warning->gameObject()->SetActive(false);
  Engine::RectTransform* lines = UIBuild::Child("Lines", box, {720, 220}, {0, 40});
  auto* layout = lines->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->SetSpacing(70);
  layout->SetChildForceExpandHeight(false);
  Engine::Text* content = ContentLabel(lines, "Content");
  Engine::Text* semicontent = ContentLabel(lines, "Semicontent");
  Engine::Transform* row = ButtonRow(box);
  // The row places its children in the order they are created, so cancel stands to the left of
  // confirm. Swapping these two statements would swap the buttons on screen.
  Engine::Button* cancel = UIBuild::MakeButton("CancelButton", row, std::string(StringDefine::BTN_CANCEL), kButtonSize);
  Engine::Button* confirm =
      UIBuild::MakeButton("ConfirmButton", row, std::string(StringDefine::BTN_CONFIRM), kButtonSize);

  // The parts are assigned after AddComponent returns, so the constructor of the popup can't rely
  // on any of them.
  auto* popup = root.AddComponent<PlimoraUICommonPopup>();
  popup->notificationManager = panel;
  popup->content = content;
  popup->confirmButton = confirm;
  popup->cancelButton = cancel;
  popup->_textSemicontent = semicontent;
  popup->_verticalLayoutGroup = layout;
  popup->_waringIcon = warning->gameObject();
  popup->_popupRect = box;
}

// Uses the general builder below with the plain confirm and cancel popup as the component.
void UIBlueprints::BuildAutoSizeConfirmCancelPopup(Engine::GameObject& root) {
  BuildAutoSizeConfirmCancelPopup(
      root, [](Engine::GameObject& popupRoot) { return popupRoot.AddComponent<PlimoraUIConfirmCancelPopup>(); });
}

// Builds the whole layout first and only then calls make, which adds the component to the root. A
// factory may return a derived popup, so a special popup can reuse this layout and fill in its own
// fields through the returned pointer. It must not return null, as the result is dereferenced at
// once.
PlimoraUIConfirmCancelPopup* UIBlueprints::BuildAutoSizeConfirmCancelPopup(Engine::GameObject& root,
                                                                           const ConfirmCancelFactory& make) {
  NotificationPanel* panel = BuildPopupRoot(root);
  Engine::RectTransform* box = BuildPopupBox(root, {800, 420});
  auto* column = box->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(40);
  column->SetChildForceExpandHeight(false);
  // Only the height follows the content: the width stays 800, while 420 is just a starting value
  // that the preferred height of the text, the spacing of 40 and the button row replaces.
  box->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  Engine::Text* content = ContentLabel(box, "Content");
  // The column sits on the box itself, so it positions this row under the text, and the offset
  // that ButtonRow gives the row counts only in boxes without a layout group.
  Engine::Transform* row = ButtonRow(box);
  Engine::Button* cancel = UIBuild::MakeButton("CancelButton", row, std::string(StringDefine::BTN_CANCEL), kButtonSize);
  Engine::Button* confirm =
      UIBuild::MakeButton("ConfirmButton", row, std::string(StringDefine::BTN_CONFIRM), kButtonSize);

  PlimoraUIConfirmCancelPopup* popup = make(root);
  popup->notificationManager = panel;
  popup->content = content;
  popup->confirmButton = confirm;
  popup->cancelButton = cancel;
  return popup;
}

// Builds a popup with one answer and no cancel button. The box has no layout group or fitter, so
// it stays 800 by 420 for any text, and the single button is centred by the alignment of the row.
void UIBlueprints::BuildCountdownConfirmPopup(Engine::GameObject& root) {
  NotificationPanel* panel = BuildPopupRoot(root);
  Engine::RectTransform* box = BuildPopupBox(root, {800, 420});
  Engine::Text* content = ContentLabel(box, "Content");
  Engine::Transform* row = ButtonRow(box);
  Engine::Button* confirm =
      UIBuild::MakeButton("ConfirmButton", row, std::string(StringDefine::BTN_CONFIRM), kButtonSize);

  auto* popup = root.AddComponent<PlimoraUICountdownConfirmPopup>();
  popup->notificationManager = panel;
  popup->content = content;
  popup->confirmButton = confirm;
}

}  // namespace Plimora::UI
