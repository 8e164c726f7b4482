#ifndef NDEBUG

#include "plimora/core/RuntimeDebugPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/core/GoToUserTown.h"
#include "plimora/core/MessageSimulate.h"
#include "plimora/core/ShowCommonPopup.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr Engine::Vector2 kRowSize{900, 120};

// One tool's row: the item on the row, its text field and its button.
template <class Item>
Item* Row(Engine::Transform* column, const std::string& name, const std::string& caption) {
  Engine::RectTransform* row = UI::UIBuild::Child(name, column, kRowSize);
  auto* item = row->gameObject()->AddComponent<Item>();
  Engine::RectTransform* fieldRect = UI::UIBuild::Child("InputField", row, {600, 100}, {-140, 0});
  UI::UIBuild::Fill(*fieldRect->gameObject(), Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* field = fieldRect->gameObject()->AddComponent<Engine::InputField>();
  field->SetTextComponent(UI::UIBuild::MakeLabel("Text", fieldRect, "", {580, 90}, 28));
  item->inputField = field;
  item->button = UI::UIBuild::MakeButton("Button", row, caption, {260, 100}, {320, 0});
  return item;
}

}  // namespace

void RuntimeDebugPopup::RegisterBlueprint() { UI::UIBlueprints::AddLocalPopup(kBlueprint, &BuildBlueprint); }

void RuntimeDebugPopup::BuildBlueprint(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  root.AddComponent<Engine::CanvasGroup>();
  auto* panel = root.AddComponent<UI::NotificationPanel>();
  Engine::RectTransform* box = UI::UIBuild::Child("Box", root.transform(), {1000, 700});
  UI::UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  Engine::RectTransform* column = UI::UIBuild::Child("Tools", box, {960, 480}, {0, 40});
  column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(20);
  Row<GoToUserTown>(column, "GoToUserTown", "타운 이동");
  Row<MessageSimulate>(column, "MessageSimulate", "푸시 전송");
  auto* common = Row<ShowCommonPopup>(column, "ShowCommonPopup", "팝업 보기");
  Engine::RectTransform* toggleRect = UI::UIBuild::Child("CancelToggle", common->transform(), {60, 60}, {-470, 0});
  common->cancelToggle = toggleRect->gameObject()->AddComponent<Engine::Toggle>();
  common->cancelToggle->SetIsOnWithoutNotify(false);

  auto* popup = root.AddComponent<RuntimeDebugPopup>();
  popup->notificationManager = panel;
  popup->closeButton = UI::UIBuild::MakeButton("CloseButton", box, "닫기", {200, 80}, {0, -290});
}

void RuntimeDebugPopup::Start() {
  runtimeDebugPopupContentBases.clear();
  for (RuntimeDebugPopupContentBase* item : GetComponentsInChildren<RuntimeDebugPopupContentBase>(true)) {
    item->Init(this);
    runtimeDebugPopupContentBases.emplace_back(item);
  }
}

}  // namespace Plimora

#endif  // NDEBUG
