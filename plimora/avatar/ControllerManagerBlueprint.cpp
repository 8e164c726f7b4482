// The controller-layout panel's template: its own canvas above the settings panel, one box with a
// toggle per layout in one group, and the back, cancel and confirm buttons. The first layout is
// preset as the choice for a stored value that shows no layout.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

// One above the settings panel.
constexpr int kSortingOrder = 11;
constexpr int kLayoutCount = 4;
constexpr Engine::Vector2 kToggleSize{300, 300};
constexpr Engine::Vector2 kButtonSize{300, 90};

Engine::Toggle* LayoutToggle(int index, Engine::Transform* box, Engine::ToggleGroup* group) {
  const Engine::Vector2 at{-480.0f + 320.0f * static_cast<float>(index), 60};
  Engine::RectTransform* rect = UIBuild::Child("Type" + std::to_string(index + 1), box, kToggleSize, at);
  Engine::Image* frame = UIBuild::Fill(*rect->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  Engine::RectTransform* mark = UIBuild::Child("Checkmark", rect, {60, 60}, {0, -100});
  Engine::Image* check = UIBuild::Fill(*mark->gameObject(), Engine::Color::black());
  UIBuild::MakeLabel("Label", rect, "Type " + std::to_string(index + 1), {260, 60}, 32)
      ->SetColor(Engine::Color::black());
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(frame);
  toggle->SetGraphic(check);
  toggle->SetGroup(group);
  return toggle;
}

}  // namespace

void ControllerManager::BuildTemplate(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  auto* manager = root.AddComponent<ControllerManager>();

  Engine::RectTransform* box = UIBuild::Child("Box", root.transform(), {1400, 700});
  UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  Engine::Text* title = UIBuild::MakeLabel("Title", box, "조작 설정", {600, 80});
  title->SetColor(Engine::Color::black());
  title->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 290});
  auto* group = box->gameObject()->AddComponent<Engine::ToggleGroup>();
  // A stored layout out of range ticks none.
  group->SetAllowSwitchOff(true);
  for (int i = 0; i < kLayoutCount; ++i) manager->toggles.emplace_back(LayoutToggle(i, box, group));
  manager->selectedToggle = manager->toggles.front();

  manager->backButton = UIBuild::MakeButton("BackButton", box, "뒤로", {120, 90}, {-620, 290});
  manager->cancelButton = UIBuild::MakeButton("CancelButton", box, "취소", kButtonSize, {-170, -270});
  manager->confirmButton = UIBuild::MakeButton("ConfirmButton", box, "확인", kButtonSize, {170, -270});
}

}  // namespace Plimora
