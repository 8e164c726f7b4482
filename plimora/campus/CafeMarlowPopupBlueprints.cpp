// The campus cafe's popups, listed with the built-in popups under their names: the order popup
// ("CafeMarlowReservationPopUpPanel"), the day over a one-choice list of menu items with its item
// cell template, and the cancel-failed notice ("CafeMarlowCancelPopup") with its one button.
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/campus/CafeMarlowContentItemCell.h"
#include "plimora/campus/PlimoraUICafeMarlowCanelFailedPopup.h"
#include "plimora/campus/PlimoraUICafeMarlowReservationPopup.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace CB = UI::UIBuild;

constexpr Engine::Vector2 kItemSize{680, 96};

// With offsets taken from the row's centre, the 64-wide box at -290 covers -322 to -258 and the
// 560-wide text at 40 covers -240 to 320, so they stay 18 apart inside the row's -340 to 340.
Engine::GameObject* BuildItemCell(Engine::Transform* parent) {
  Engine::RectTransform* root = CB::Child("CafeMarlowContentItemCell", parent, kItemSize);
  CB::Fill(*root->gameObject(), Engine::Color(0.96f, 0.96f, 0.98f, 1));
  auto* cell = root->gameObject()->AddComponent<CafeMarlowContentItemCell>();
  Engine::RectTransform* box = CB::Child("SelectToggle", root, {64, 64}, {-290, 0});
  Engine::Image* back = CB::Fill(*box->gameObject(), Engine::Color(0.88f, 0.88f, 0.9f, 1));
  cell->selectToggle = box->gameObject()->AddComponent<Engine::Toggle>();
  cell->selectToggle->SetTargetGraphic(back);
  cell->selectToggle->SetGraphic(CB::Fill(*CB::Child("Checkmark", box, {40, 40})->gameObject(), Engine::Color(0.46f, 0.48f, 1, 1)));
  cell->selectToggle->SetIsOnWithoutNotify(false);
  cell->itemText = CB::MakeLabel("ItemText", root, "", {560, 80}, 32);
  cell->itemText->rectTransform()->SetAnchoredPosition({40, 0});
  cell->itemText->SetColor(Engine::Color::black());
  // The template sits inside the popup's frame, so it is hidden to keep a blank row from showing
  // there.
  root->gameObject()->SetActive(false);
  return root->gameObject();
}

// The shared builder calls back with the frame to get this popup's component. The callback hangs
// the list under "Box", so that child has to exist by the time it runs.
void BuildReservationPopup(Engine::GameObject& root) {
  UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(root, [](Engine::GameObject& frame) {
    auto* popup = frame.AddComponent<PlimoraUICafeMarlowReservationPopup>();
    Engine::Transform* box = frame.transform()->Find("Box");
    // The list starts with no height and the fitter sizes it to its rows: three 96-high cells with
    // 12 between them need 3 * 96 + 2 * 12 = 312.
    Engine::RectTransform* items = CB::Child("ItemRect", box, {kItemSize.x, 0});
    items->SetSiblingIndex(1);
    auto* column = items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    items->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    // Nothing is picked until the user picks: the group must not tick its first item itself.
    items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
    // These two references are what the popup's own code gets from this build.
    popup->itemRect = items;
    // Parented to the frame and not to the list, so the column neither lays the template out nor
    // counts it as an item.
    popup->cafeMarlowContentItemCell = BuildItemCell(frame.transform());
    return popup;
  });
}

// The text and the hidden cancel button are applied after the shared build, through the popup it
// returns, because both belong to that build.
void BuildCancelFailedPopup(Engine::GameObject& root) {
  UI::PlimoraUIConfirmCancelPopup* popup = UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(
      root, [](Engine::GameObject& frame) { return frame.AddComponent<PlimoraUICafeMarlowCanelFailedPopup>(); });
  popup->content->SetText(PlimoraUICafeMarlowCanelFailedPopup::kContent);
  popup->cancelButton->gameObject()->SetActive(false);
}

}  // namespace

// The builder is local to this file, so its address is handed over here under the popup's own
// path.
void PlimoraUICafeMarlowReservationPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, &BuildReservationPopup);
}

void PlimoraUICafeMarlowCanelFailedPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, &BuildCancelFailedPopup);
}

}  // namespace Plimora
