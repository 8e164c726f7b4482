/*
 * Opens the popup that belongs to a placed road sign, for editing or for reading as canInput
 * decides. The popup's name comes from the prop's blueprint path, so each kind of sign can have
 * its own layout. A confirmed edit is stored in the prop first, then uploaded and redrawn.
 */
#include "plimora/world/RoadSignInteraction.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadSignModel.h"
#include "plimora/education/RoadSignUIPopup.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

bool RoadSignInteraction::canInput() { return SessionManager::Instance()->IsShutdown(); }

void RoadSignInteraction::Init() {
  TownActionUICanvasButtonInteraction::Init();
  // Searches from the root, inactive objects included, so the prop's component need not sit above
  // this one.
  _editableObject = transform()->root()->gameObject()->GetComponentInChildren<EditableObject>(true);
  if (_signButton)
    if (auto* image = _signButton->GetComponent<Engine::Image>()) image->SetSprite(signButtonSprite());
}

void RoadSignInteraction::SaveAndUploadTown() {
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->SaveAndUploadAsync().Forget();
}

void RoadSignInteraction::OnButtonClicked() {
  if (!_editableObject) return;
  // "Blueprints/MiboTown/Props/RoadSign_01" gives "RoadSign_01_UIPopup".
  const std::string name =
      std::string(Engine::AssetPath::Stem(_editableObject->PropData().BlueprintPath)) + kPopupSuffix;
  UI::PlimoraUIPopupBase* requested = UI::PlimoraUIManager::Instance().RequestGetPopup(name);
  auto* popup = dynamic_cast<RoadSignUIPopup*>(requested);
  if (!popup) {
    // A popup of another type was still requested, so it is closed here and not left behind.
    if (requested) requested->ClosePopup();
    return;
  }
  if (canInput()) {
    popup->Initialize(true, CustomName());
    popup->OnConfirm.AddListener(
        [self = Engine::Ref<RoadSignInteraction>(this), popup = Engine::Ref<RoadSignUIPopup>(popup)] {
          if (!self || !popup) return;
          // The text must be in the prop before the upload and the redraw, as both work from the
          // stored name.
          self->SetCustomName(popup->GetResult());
          SaveAndUploadTown();
          if (auto* model = self->gameObject()->GetComponentInParent<RoadSignModel>(true)) model->UpdateData();
        });
  } else {
    popup->Initialize(false, CustomName());
  }
  popup->Show();
}

}  // namespace Plimora
