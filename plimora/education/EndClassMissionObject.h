// EndClassMissionObject: the end point of a class mission, linked to the mission's start point; the
// link is kept in the placed object's custom data ({"EndClassMissionObject":{...}}). In a class,
// reaching it completes the mission. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/json/JsonRecord.h"
#include "plimora/education/ClassMissionObject.h"

namespace Plimora {

class StartClassMissionObject;

class EndClassMissionObject : public ClassMissionObject {
 public:
  static constexpr const char* DATA_KEY = "EndClassMissionObject";
  static constexpr const char* kCompletePopupName = "CompleteClassMissionPopup";

  struct EndClassMissionObjectData {
    std::int32_t connectedPlacedId = 0;
  };

  EndClassMissionObject() = default;
  EndClassMissionObject(const EndClassMissionObject& other) = default;

  void Start() override { LoadData(); }

  // Nothing is saved: a start point's stored link is made on both sides when it loads.
  void LoadData();
  void SaveData();

  // The linked start point's mission; 0 when unlinked.
  std::int32_t MissionID() const;
  bool IsConnected() const { return connectedClassMissionObject.get() != nullptr; }
  StartClassMissionObject* ConnectedStart() const { return connectedClassMissionObject.get(); }

  // Relinks to the start point, or only unlinks when none is given.
  Engine::Task<> ConnectStartObject(StartClassMissionObject* startClassMissionObject);
  Engine::Task<> DisconnectClassMission();
  void ResponseConnectStartClassMissionObject(StartClassMissionObject* startClassMissionObject);
  // The class-mode step; only a mission in progress.
  void EndMission();

 private:
  friend class StartClassMissionObject;
  void OnDeleteFromTownEditor() override;
  static Engine::Task<> RunConnect(Engine::Ref<EndClassMissionObject> self, Engine::Ref<StartClassMissionObject> start);
  static Engine::Task<> RunEndMission(Engine::Ref<EndClassMissionObject> self);

  Engine::Ref<StartClassMissionObject> connectedClassMissionObject;
};

PLIMORA_JSON_RECORD(EndClassMissionObject::EndClassMissionObjectData, connectedPlacedId)

}  // namespace Plimora
