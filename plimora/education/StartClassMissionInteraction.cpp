/*
 * Names a mission in two coroutines: NameMission fetches the current texts, fills the popup and
 * hooks its confirm event; OnNamed stores the confirmed texts, gives the returned number to the
 * point and saves the town.
 */
#include "plimora/education/StartClassMissionInteraction.h"

#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/ClassMissionHelper.h"
#include "plimora/education/CreateClassMissionPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

Engine::Task<> StartClassMissionInteraction::NameMission(Engine::Ref<StartClassMissionObject> point) {
  UI::PlimoraUIPopupBase* requested = UI::PlimoraUIManager::Instance().RequestGetPopup(CreateClassMissionPopup::kPopupName);
  Engine::Ref<CreateClassMissionPopup> popup = dynamic_cast<CreateClassMissionPopup*>(requested);
  if (!popup) {
    if (requested) requested->ClosePopup();
    co_return;
  }
  const auto [name, description] = co_await ClassMissionHelper::GetMission(point ? point->MissionID() : 0);
  // Popup or point may have gone while the texts were fetched, so both are checked again.
  if (!popup || !point) co_return;
  popup->Initialize(name.value_or(""), description.value_or(""));
  popup->OnConfirm.AddListener([point, popup] {
    if (popup) OnNamed(point, popup->Name(), popup->Description()).Forget();
  });
  popup->Show();
}

Engine::Task<> StartClassMissionInteraction::OnNamed(Engine::Ref<StartClassMissionObject> point, std::string name,
                                                     std::string description) {
  if (!point) co_return;
  const std::int32_t missionId =
      co_await ClassMissionHelper::CreateOrSetMission(point->MissionID(), std::move(name), std::move(description));
  if (missionId == 0 || !point) co_return;
  // Reloading first brings missionId up to the stored record. SetMissionID then returns early when
  // a rename yields the same number, which keeps the link; only a new number drops it.
  point->LoadData();
  point->SetMissionID(missionId);
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) co_await editor->SaveAndUploadAsync();
}

}  // namespace Plimora
