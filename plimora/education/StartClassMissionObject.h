// StartClassMissionObject: the start point of a class mission: the mission's number and the linked
// end point, both kept in the placed object's custom data ({"StartClassMissionObject":{...}}), the
// link also on the end point's side. In a class, reaching it starts the mission. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/json/JsonRecord.h"
#include "plimora/education/ClassMissionObject.h"

namespace Plimora {

class EndClassMissionObject;

class StartClassMissionObject : public ClassMissionObject {
 public:
  static constexpr const char* DATA_KEY = "StartClassMissionObject";
  static constexpr const char* kStartPopupName = "StartClassMissionPopup";

  struct StatrClassMissionObjectData {
    std::int32_t missionId = 0;
    std::int32_t connectedPlacedId = 0;
  };

  StartClassMissionObject() = default;
  StartClassMissionObject(const StartClassMissionObject& other) = default;

  void Start() override { LoadData(); }

  // From the custom data; the stored link is made on both sides, so it wins over the end point's.
  void LoadData();
  void SaveData();

  std::int32_t MissionID() const { return missionId; }
  // A new mission starts unlinked; the same one changes nothing.
  void SetMissionID(std::int32_t value);
  bool IsConnected() const;
  EndClassMissionObject* ConnectedEnd() const;

  // Change the link, save, and tell the backend whether the mission has an end point.
  Engine::Task<> RequestConnectEndClassMissionObject(EndClassMissionObject* endClassMissionObject);
  Engine::Task<> RequestDisconnectEndClassMissionObject();
  // The class-mode step; only a mission that is due to start.
  void StartMission();

  // The first start point of the scene with that mission; null for none.
  static StartClassMissionObject* FindStartClassMissionObjectFromMissionID(std::int32_t missionId);
  static std::vector<StartClassMissionObject*> AllInScene();

 private:
  friend class EndClassMissionObject;
  void ConnectEndClassMissionObjectInternal(EndClassMissionObject* endClassMissionObject);
  void OnDeleteFromTownEditor() override;
  static Engine::Task<> RunStartMission(Engine::Ref<StartClassMissionObject> self);

  std::int32_t missionId = 0;
  Engine::Ref<EndClassMissionObject> connectedClassMissionObject;
};

PLIMORA_JSON_RECORD(StartClassMissionObject::StatrClassMissionObjectData, missionId, connectedPlacedId)

}  // namespace Plimora
