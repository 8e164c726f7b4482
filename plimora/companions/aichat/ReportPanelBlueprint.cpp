// The report dialog: four exclusive reasons, each a toggle whose mark comes first and label second.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Adds the panel to the given root and fills its fields while building, so Awake finds the toggles
// and buttons to listen to. The notification field stays unset, which makes a received chat report
// end in the popup.
void ReportPanel::BuildTemplate(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  B::Place(root, {700, 640});
  B::Fill(root, Engine::Color::white());
  auto* panel = root.AddComponent<ReportPanel>();
  B::MakeLabel("Title", root.transform(), "신고하기", {600, 80}, 40)->transform()->SetLocalPosition({0, 260, 0});
  panel->toggleGroup = root.AddComponent<Engine::ToggleGroup>();
  // Lets all four be off at once, the state the dialog opens in.
  panel->toggleGroup->SetAllowSwitchOff(true);
  // The order must match reportcode, because a toggle's position picks the code that is sent.
  const char* reasons[] = {"부적절한 내용", "유해한 내용", "개인정보 노출", "기타"};
  // Rows are 80 high and 100 apart, at y = 160, 60, -40 and -140, which leaves room for the
  // buttons at -250.
  float y = 160;
  for (const char* reason : reasons) {
    Engine::RectTransform* row = B::Child("Reason", root.transform(), {600, 80}, {0, y});
    Engine::RectTransform* mark = B::Child("Checkmark", row, {60, 60}, {-260, 0});
    auto* toggle = row->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetGraphic(B::Fill(*mark->gameObject(), Engine::Color(0.2f, 0.5f, 1, 1)));
    B::MakeLabel("Label", row, reason, {480, 70}, 32)->transform()->SetLocalPosition({40, 0, 0});
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(panel->toggleGroup.get());
    panel->toggles.emplace_back(toggle);
    y -= 100;
  }
  panel->cancelButton = B::MakeButton("CancelButton", root.transform(), "취소", {260, 90}, {-150, -250});
  panel->confirmButton = B::MakeButton("ConfirmButton", root.transform(), "신고", {260, 90}, {150, -250});
  // Stays hidden until one of the Show calls activates it.
  root.SetActive(false);
}

}  // namespace Plimora
