/*
 * Builds the overlay's templates in code, adding components to a root object and wiring the
 * references between them. Register ties the builders and the button data to their paths, so it
 * has to run before those paths are asked for. The overlay's own builder is not among those it
 * registers. The button template calls BuildGuideBubble for its child bubble and stores the
 * handler it returns.
 */
#include "plimora/ui/ScreenUIBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/Indoor_GotoTownOrOutUI.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {

void ScreenUIBlueprints::Register() {
  Engine::Blueprints::Register(ActionUI::kBlueprintPath, &BuildActionUI);
  Engine::Blueprints::Register(ActionUI::kButtonBlueprintPath, &BuildActionUIButton);
  Engine::Blueprints::Register(Indoor_GotoTownOrOutUI::kBlueprintPath, &BuildIndoorGotoTownOrOut);
  Engine::DataAssetBuilders::Register(ActionUIButtonsData::kPath, [] { return MakeActionButtonsData(); });
}

void ScreenUIBlueprints::BuildScreenUIManager(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  root.AddComponent<ScreenUIManager>();
}

void ScreenUIBlueprints::BuildActionUI(Engine::GameObject& root) {
  // The row along the bottom right, filled from the right.
  auto* rect = UIBuild::Place(root, {0, 160}, {0, 40}, {0, 0}, {1, 0});
  // The pivot on the bottom edge makes the vertical offset of 40 the gap below the row, which is
  // 160 tall and so reaches from 40 to 200.
  rect->SetPivot({0.5f, 0});
  auto* row = root.AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildAlignment(Engine::TextAnchor::MiddleRight);
  // Buttons 140 wide with gaps of 20 take 3 * 140 + 2 * 20 = 460 for three of them.
  row->SetSpacing(20);
  // Forced expansion would spread the buttons over the whole row instead of keeping them packed at
  // the right.
  row->SetChildForceExpandWidth(false);
  row->SetChildControlWidth(false);  // each button keeps its template size
  row->SetChildControlHeight(false);
  row->SetPadding({0, ActionUI::kRightPadding, 0, 0});
  root.AddComponent<ActionUI>();
}

void ScreenUIBlueprints::BuildActionUIButton(Engine::GameObject& root) {
  UIBuild::Place(root, {140, 140});
  Engine::Image* image = UIBuild::Fill(root, Engine::Color::white());
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(image);
  auto* item = root.AddComponent<ActionUIButton>();
  item->button = button;
  item->buttonImage = image;
  item->_guideHandler = BuildGuideBubble(root);
}

ActionUIButtonGuideHandler* ScreenUIBlueprints::BuildGuideBubble(Engine::GameObject& button) {
  // Above the button, invisible until a guide fades it in, and never in the way of a tap.
  Engine::RectTransform* rect = UIBuild::Child("GuideBubble", button.transform(), {420, 140}, {0, 170});
  Engine::GameObject& bubble = *rect->gameObject();
  auto* canvas = bubble.AddComponent<Engine::CanvasGroup>();
  canvas->SetAlpha(0);
  // A group with alpha 0 still catches taps unless this is off, and the setting also covers the
  // background and label inside the bubble.
  canvas->SetBlocksRaycasts(false);
  Engine::Image* background = UIBuild::Fill(bubble, Engine::Color::white());
  Engine::Text* label = UIBuild::MakeLabel("GuideText", rect, "", {400, 120}, 28);
  auto* handler = bubble.AddComponent<ActionUIButtonGuideHandler>();
  handler->guideCanvas = canvas;
  handler->_backgroundImage = background;
  handler->_guideText = label;
  return handler;
}

void ScreenUIBlueprints::BuildIndoorGotoTownOrOut(Engine::GameObject& root) {
  auto* rect = UIBuild::Place(root, {280, 140}, {-143, 0}, {1, 0}, {1, 0});
  // With the pivot in the bottom right corner, the offset of -143 is the distance from the
  // parent's right edge to the pair's right edge.
  rect->SetPivot({1, 0});
  auto* pair = root.AddComponent<Indoor_GotoTownOrOutUI>();
  // The centres are 140 apart and each button is 130 wide, which leaves 10 between them.
  pair->goTownButton = UIBuild::MakeButton("GoTownButton", rect, "타운으로", {130, 130}, {-70, 0});
  pair->goOutButton = UIBuild::MakeButton("GoOutButton", rect, "나가기", {130, 130}, {70, 0});
}

std::shared_ptr<ActionUIButtonsData> ScreenUIBlueprints::MakeActionButtonsData() {
  auto data = std::make_shared<ActionUIButtonsData>();
  data->SetName("ActionButtonsInScreenUI");
  // Entries follow the order of kActionButtonNames, and a name listed twice would give two
  // entries. The fields after the name stay empty.
  for (const char* name : kActionButtonNames) data->buttons.push_back({name, nullptr, {}});
  return data;
}

}  // namespace Plimora::UI
