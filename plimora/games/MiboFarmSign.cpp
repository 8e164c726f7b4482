/*
 * Leads the player from the farm's sign to its pages by two buttons, one in the world and one in
 * the town row, both ending in ShowSignUI.
 */
#include "plimora/games/MiboFarmSign.h"

#include "plimora/games/MiboFarmSignUI.h"
#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

void MiboFarmSign::Start() {
  if (button) button->SetActive(false);
  if (!activeButton) return;
  const Engine::Ref<MiboFarmSign> self(this);
  // The listener may outlive the sign, so it holds a Ref and tests it before the call.
  activeButton->onClick.AddListener([self] {
    if (self) self->ShowSignUI();
  });
}

void MiboFarmSign::ShowSignUI() {
  if (uiObject) uiObject->Show();
}

void MiboFarmSign::OnStartInteraction() {
  if (button) button->SetActive(true);
  TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance();
  // Without a town row the world button, already shown, still works.
  if (!row) return;
  const Engine::Ref<MiboFarmSign> self(this);
  row->ShowInteractionBtn(UI::ActionUIButtonsData::GetButtonIcon(kIconButtonName), [self] {
    if (self) self->ShowSignUI();
  });
}

void MiboFarmSign::OnFinshInteraction() {
  if (button) button->SetActive(false);
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance()) row->HideInteractionButton();
}

}  // namespace Plimora
