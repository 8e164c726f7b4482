#include "plimora/education/RoadNameAddressErrorIconElementController.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/Image.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void RoadNameAddressErrorIconElementController::RegisterIconBlueprint() {
  Engine::Blueprints::Register(kIconBlueprint, [](Engine::GameObject& root) {
    UI::UIBuild::Place(root, {48, 48});
    // The icon is white in the skin, so the image's colour is the error's.
    auto* image = root.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    UI::SkinSprite::Name(*image, kIconSprite);
    root.AddComponent<UI::MinimapElement>();
  });
}

void RoadNameAddressErrorIconElementController::UpdateMinimapElements(std::vector<ErrorItem> errorItems) {
  RemoveIcons();
  items_ = std::move(errorItems);
  if (shown_) AddIcons();
}

void RoadNameAddressErrorIconElementController::OnControllerShow() {
  shown_ = true;
  AddIcons();
}

void RoadNameAddressErrorIconElementController::OnControllerHide() {
  shown_ = false;
  RemoveIcons();
}

void RoadNameAddressErrorIconElementController::AddIcons() {
  UI::MinimapController* controller = UI::MinimapController::Instance();
  if (!controller) return;
  for (const auto& [position, colorIndex] : items_) {
    UI::MinimapElement* icon = controller->AddElement(_errorIconBlueprint.get());
    if (!icon) return;
    icon->SyncPosition(position);
    if (auto* image = icon->GetComponent<Engine::Image>()) image->SetColor(ColorDefine::InputErrorColor(colorIndex));
    icons_.emplace_back(icon);
  }
}

void RoadNameAddressErrorIconElementController::RemoveIcons() {
  UI::MinimapController* controller = UI::MinimapController::Instance();
  for (const Engine::Ref<UI::MinimapElement>& icon : icons_)
    if (icon && controller) controller->RemoveElement(icon.get());
  icons_.clear();
}

}  // namespace Plimora
