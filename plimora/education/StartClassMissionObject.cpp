/*
 * Keeps a mission number and a link to an end point, in memory and in the placed object's custom
 * data. Link changes go through ConnectEndClassMissionObjectInternal, which updates and saves the
 * end points involved but not this point's own record; callers that need that written call
 * SaveData afterwards. The request methods tell the backend last, and StartMission goes through
 * the town's mission manager.
 */
#include "plimora/education/StartClassMissionObject.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/JsonUtilities.h"
#include "plimora/education/ClassMissionPopupTimer.h"
#include "plimora/education/EndClassMissionObject.h"
#include "plimora/education/RoadEducationTown.h"

namespace Plimora {

bool StartClassMissionObject::IsConnected() const { return connectedClassMissionObject.get() != nullptr; }
EndClassMissionObject* StartClassMissionObject::ConnectedEnd() const { return connectedClassMissionObject.get(); }

void StartClassMissionObject::LoadData() {
  if (!_editableObject) return;
  StatrClassMissionObjectData data;
  // Custom data without a readable record under DATA_KEY leaves the point at mission 0 and
  // unlinked, and nothing is written.
  if (!JsonUtilities::FromJsonWithAddedObjectValue(_editableObject->CustomName(), DATA_KEY, data)) {
    connectedClassMissionObject = nullptr;
    missionId = 0;
    return;
  }
  missionId = data.missionId;
  // A stored id of 0 means no link. An id that belongs to something other than an end point, such
  // as another start point, also comes back as null and reads as unlinked.
  EndClassMissionObject* end = data.connectedPlacedId == 0
                                   ? nullptr
                                   : FindClassMissionObjectFromPlacedId<EndClassMissionObject>(data.connectedPlacedId);
  ConnectEndClassMissionObjectInternal(end);
}

void StartClassMissionObject::SaveData() {
  const EndClassMissionObject* end = connectedClassMissionObject.get();
  WriteData(DATA_KEY, Engine::Json::ToValue(StatrClassMissionObjectData{missionId, end ? end->PlacedId() : 0}));
}

// The early return is what lets a rename keep its link. A new number, say 5 becoming 8, first
// releases the end point, so the record saved afterwards holds mission 8 and placed id 0.
void StartClassMissionObject::SetMissionID(std::int32_t value) {
  if (value == missionId) return;
  missionId = value;
  ConnectEndClassMissionObjectInternal(nullptr);
  SaveData();
}

// Passing null only unlinks. Each end point gets its new link before its SaveData, because the
// record is written from the link. The former one is released first, so relinking the same end
// point writes it twice and ends up linked.
void StartClassMissionObject::ConnectEndClassMissionObjectInternal(EndClassMissionObject* endClassMissionObject) {
  if (EndClassMissionObject* former = connectedClassMissionObject.get()) {
    former->connectedClassMissionObject = nullptr;
    former->SaveData();
  }
  connectedClassMissionObject = endClassMissionObject;
  if (endClassMissionObject) {
    endClassMissionObject->connectedClassMissionObject = this;
    endClassMissionObject->SaveData();
  }
}

Engine::Task<> StartClassMissionObject::RequestConnectEndClassMissionObject(EndClassMissionObject* end) {
  Engine::Debug::Log("미션연결요청 " + std::to_string(missionId) + " / " + std::to_string(PlacedId()) + " - " +
                     (end ? std::to_string(end->PlacedId()) : std::string("(null)")));
  // Both sides are stored before the request goes out, so the local link does not wait for the
  // backend's reply, which is not examined here.
  ConnectEndClassMissionObjectInternal(end);
  SaveData();
  co_await Network::MiboNetworkManager::Instance().SetEducationMissionEndPoint(RoadEducationTown::TownSeqNo(),
                                                                               missionId, end != nullptr);
}

Engine::Task<> StartClassMissionObject::RequestDisconnectEndClassMissionObject() {
  Engine::Debug::Log("미션연결해제요청 " + std::to_string(missionId) + " / " + std::to_string(PlacedId()));
  ConnectEndClassMissionObjectInternal(nullptr);
  SaveData();
  co_await Network::MiboNetworkManager::Instance().SetEducationMissionEndPoint(RoadEducationTown::TownSeqNo(),
                                                                               missionId, false);
}

void StartClassMissionObject::OnDeleteFromTownEditor() {
  // Mission 0 means the point was never named, so there is nothing for the backend to remove.
  if (missionId == 0) return;
  ConnectEndClassMissionObjectInternal(nullptr);
  Network::MiboNetworkManager::Instance().RemoveEducationMission(RoadEducationTown::TownSeqNo(), missionId).Forget();
}

void StartClassMissionObject::StartMission() { RunStartMission(this).Forget(); }

// The manager is asked again here because StartMission can be called when the step is not due. The
// popup shows only if the manager reports success, and self is not used after that await, so the
// point may go away meanwhile.
Engine::Task<> StartClassMissionObject::RunStartMission(Engine::Ref<StartClassMissionObject> self) {
  RoadEducationTown* town = RoadEducationTown::Instance();
  Plimora::ClassMissionManager* manager = town ? town->ClassMissionManager() : nullptr;
  if (!manager || !manager->IsMissionStartable(self->missionId)) co_return;
  if (co_await manager->StartMission(self->missionId)) co_await ClassMissionPopupTimer::Show(kStartPopupName);
}

std::vector<StartClassMissionObject*> StartClassMissionObject::AllInScene() {
  std::vector<StartClassMissionObject*> points;
  for (StartClassMissionObject* point : Engine::FindObjectsOfType<StartClassMissionObject>(true))
    if (InScene(*point)) points.push_back(point);
  return points;
}

// The match is exact, so asking for 0 finds the first point that has no mission.
StartClassMissionObject* StartClassMissionObject::FindStartClassMissionObjectFromMissionID(std::int32_t missionId) {
  for (StartClassMissionObject* point : AllInScene())
    if (point->missionId == missionId) return point;
  return nullptr;
}

}  // namespace Plimora
