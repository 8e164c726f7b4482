/*
 * Turns the items of a sign check into marks on the minimap and keeps a reference to each mark, so
 * that later calls can show, hide or remove them. RegisterIconBlueprint describes the template,
 * and UpdateMinimapElements has the minimap controller add one element from it per item. Between
 * enabling and disabling, the start of an edit in the town editor clears the list.
 */
#include "plimora/education/RoadNameAddressErrorIconElementController.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/Image.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void RoadNameAddressErrorIconElementController::RegisterIconBlueprint() {
  Engine::Blueprints::Register(kIconBlueprint, [](Engine::GameObject& root) {
    UI::UIBuild::Place(root, {48, 48});
    auto* image = root.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    UI::SkinSprite::Name(*image, kIconSprite);
    auto* icon = root.AddComponent<RoadNameAddressErrorIcon>();
    // One picture per error index, 0 to 6, in the colours the signs are highlighted with.
    for (int index = 0; index < 7; ++index) icon->errorIcons.push_back({kIconSprite, ColorDefine::InputErrorColor(index)});
  });
}

void RoadNameAddressErrorIconElementController::OnEnable() {
  MiboTownEditor* editor = MiboTownEditor::Instance();
  if (!editor) return;
  _listenedEditor = editor;
  // The callback holds a Ref instead of a bare this, so a call that comes after the component is
  // gone does nothing.
  _editStartListener = editor->OnStartEditorEvent.Add([self = Engine::Ref<RoadNameAddressErrorIconElementController>(this)] {
    if (self) self->ClearMinimapElements();
  });
}

void RoadNameAddressErrorIconElementController::OnDisable() {
  // Removes the listener from the editor it was added to, not from whichever is the current
  // instance; if that editor is already gone, only the fields are reset.
  if (MiboTownEditor* editor = _listenedEditor.get()) editor->OnStartEditorEvent.Remove(_editStartListener);
  _listenedEditor = nullptr;
  _editStartListener = 0;
}

void RoadNameAddressErrorIconElementController::UpdateMinimapElements(const std::vector<ErrorItem>& errorItems) {
  // Runs before the controller is looked up, so the old list is emptied even when there is no
  // minimap to draw on.
  ClearMinimapElements();
  UI::MinimapController* controller = UI::MinimapController::Instance();
  if (!controller) return;
  for (const auto& [position, errorIndex] : errorItems) {
    auto* icon = dynamic_cast<RoadNameAddressErrorIcon*>(controller->AddElement(verifyRoadNameAddressBlueprint.get()));
    if (!icon) return;
    icon->SetError(position, errorIndex);
    // A new mark takes the minimap's present state; OnControllerShow and OnControllerHide only
    // reach marks already in the list.
    icon->gameObject()->SetActive(controller->IsShow());
    verifyRoadNameAddresses.emplace_back(icon);
  }
}

void RoadNameAddressErrorIconElementController::ClearMinimapElements() {
  UI::MinimapController* controller = UI::MinimapController::Instance();
  for (const Engine::Ref<RoadNameAddressErrorIcon>& icon : verifyRoadNameAddresses)
    if (icon && controller) controller->RemoveElement(icon.get());
  // Emptied even without a controller; the entries are references, some of which may already be
  // null.
  verifyRoadNameAddresses.clear();
}

void RoadNameAddressErrorIconElementController::OnControllerShow() { ShowIcons(true); }
void RoadNameAddressErrorIconElementController::OnControllerHide() { ShowIcons(false); }

void RoadNameAddressErrorIconElementController::ShowIcons(bool shown) {
  for (const Engine::Ref<RoadNameAddressErrorIcon>& icon : verifyRoadNameAddresses)
    if (icon) icon->gameObject()->SetActive(shown);
}

}  // namespace Plimora
