/*
 * Keeps an end point's link to its start point and completes that point's mission. Linking and
 * unlinking are requested from the start point; the reference here is set by LoadData or by
 * ResponseConnectStartClassMissionObject, which also saves it. The saved form is the start's
 * placed id, from which LoadData finds the object again.
 */
#include "plimora/education/EndClassMissionObject.h"

#include "engine/json/Json.h"
#include "plimora/core/JsonUtilities.h"
#include "plimora/education/ClassMissionPopupTimer.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/StartClassMissionObject.h"

namespace Plimora {

void EndClassMissionObject::LoadData() {
  if (!_editableObject) return;
  EndClassMissionObjectData data;
  // A placed id of 0 stands for no link, as SaveData writes it, so 0 is not looked up.
  const bool read = JsonUtilities::FromJsonWithAddedObjectValue(_editableObject->CustomName(), DATA_KEY, data);
  connectedClassMissionObject =
      read && data.connectedPlacedId != 0
          ? FindClassMissionObjectFromPlacedId<StartClassMissionObject>(data.connectedPlacedId)
          : nullptr;
}

void EndClassMissionObject::SaveData() {
  const StartClassMissionObject* start = connectedClassMissionObject.get();
  WriteData(DATA_KEY, Engine::Json::ToValue(EndClassMissionObjectData{start ? start->PlacedId() : 0}));
}

std::int32_t EndClassMissionObject::MissionID() const {
  const StartClassMissionObject* start = connectedClassMissionObject.get();
  return start ? start->MissionID() : 0;
}

Engine::Task<> EndClassMissionObject::ConnectStartObject(StartClassMissionObject* startClassMissionObject) {
  return RunConnect(this, startClassMissionObject);
}

Engine::Task<> EndClassMissionObject::RunConnect(Engine::Ref<EndClassMissionObject> self,
                                                 Engine::Ref<StartClassMissionObject> start) {
  // The old link is undone before the new one is requested. Both refs are tested after the wait,
  // since either object may be gone by then.
  co_await self->DisconnectClassMission();
  if (self && start) co_await start->RequestConnectEndClassMissionObject(self.get());
}

Engine::Task<> EndClassMissionObject::DisconnectClassMission() {
  if (StartClassMissionObject* start = connectedClassMissionObject.get())
    return start->RequestDisconnectEndClassMissionObject();
  return Engine::CompletedTask();
}

void EndClassMissionObject::ResponseConnectStartClassMissionObject(StartClassMissionObject* startClassMissionObject) {
  // Set before saving, because SaveData takes the placed id from this reference; null saves 0.
  connectedClassMissionObject = startClassMissionObject;
  SaveData();
}

void EndClassMissionObject::OnDeleteFromTownEditor() { DisconnectClassMission().Forget(); }

void EndClassMissionObject::EndMission() { RunEndMission(this).Forget(); }

Engine::Task<> EndClassMissionObject::RunEndMission(Engine::Ref<EndClassMissionObject> self) {
  RoadEducationTown* town = RoadEducationTown::Instance();
  Plimora::ClassMissionManager* manager = town ? town->ClassMissionManager() : nullptr;
  // Read before the wait, so self is not needed once the mission completes.
  const std::int32_t missionId = self->MissionID();
  if (!manager || !manager->IsMissionCompletable(missionId)) co_return;
  if (co_await manager->CompleteMission(missionId)) co_await ClassMissionPopupTimer::Show(kCompletePopupName);
}

}  // namespace Plimora
