// MissionTesting: what the scripted mission and reward tests share: the games fixture with the
// backend's record of the user's completed missions (saving adds to it), a category and a text target,
// missions made of them, and the scene's mission system started with its map loaded. Tests only; main
// thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/MCoinRewardPopup.h"
#include "plimora/games/MissionSystem.h"

namespace Plimora::Testing {

using Json = nlohmann::ordered_json;

class MissionTest : public GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    backend.Handle("Mission/GetUserMissionByPage", [this](const Dev::RecordedRequest&) {
      std::lock_guard lock(mutex_);
      Json list = Json::array();
      for (const auto& [seqNo, name] : completed_) list.push_back({{"missionSeqNo", seqNo}, {"missionName", name}});
      return Dev::Reply::Envelope(200, "ok", {{"totalItemCount", list.size()}, {"userMissionList", list}});
    });
    backend.Handle("Mission/SetUserMission", [this](const Dev::RecordedRequest& request) {
      std::lock_guard lock(mutex_);
      const int seqNo = std::stoi(request.Field("missionSeqNo").value_or("0"));
      completed_[seqNo] = "server " + std::to_string(seqNo);
      return Dev::Reply::Envelope(200, "ok");
    });
    category = std::make_shared<Category>();
    category->_typeCode = "9001";
    category->_displayName = "Open";
    door = std::make_shared<StringTarget>();
    door->_value = "Door";
  }

  // The user completed this mission in an earlier run.
  void CompletedBefore(int seqNo) {
    std::lock_guard lock(mutex_);
    completed_[seqNo] = "server " + std::to_string(seqNo);
  }
  // The scene's system, with the completed map loaded as it starts.
  MissionSystem& StartedSystem() {
    auto* system = Engine::GameObject::Create("MissionSystem")->AddComponent<MissionSystem>();
    EXPECT_TRUE(TickUntil([&] { return system->IsInitialized(); }));
    backend.ClearRecorded();
    return *system;
  }
  // The scene's system after its first load of the map failed; later loads are answered again.
  MissionSystem* SystemWhoseFirstLoadFailed() {
    auto* system = Engine::GameObject::Create("MissionSystem")->AddComponent<MissionSystem>();
    backend.Script("Mission/GetUserMissionByPage", Dev::Reply::HttpError(500, 10999, "down"));
    Engine::LogCapture quiet;
    const bool asked = TickUntil([&] { return !backend.Requests("Mission/GetUserMissionByPage").empty(); });
    SettleRequests();
    backend.ClearScripts();
    return asked ? system : nullptr;
  }
  template <class Action = SimpleCountAction>
  std::shared_ptr<Mission> MakeMission(std::string code, int goal, std::string seqNo = "") {
    auto task = std::make_shared<MiboTask>();
    task->_category = category;
    task->_action = std::make_shared<Action>();
    task->_targets = {door};
    task->_requestSuccessCountToComplete = goal;
    auto mission = std::make_shared<Mission>();
    mission->_missionCode = std::move(code);
    mission->_missionName = "Open the door";
    mission->_missionSeqNo = seqNo;
    mission->_serverMissionName = seqNo.empty() ? "" : "server " + seqNo;
    mission->_task = task;
    return mission;
  }
  void Report(MissionSystem& system, const std::string& code, int count) {
    system.ReceiveReport(code, category.get(), door.get(), count);
  }
  // The live copies of a template's component, inactive ones included.
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> live;
    for (T* made : Engine::FindObjectsOfType<T>(true))
      if (!made->transform()->IsChildOf(Engine::Blueprints::holder())) live.push_back(made);
    return live;
  }
  static std::vector<MCoinRewardPopup*> CoinPopups() { return Live<MCoinRewardPopup>(); }

  std::shared_ptr<Category> category;
  std::shared_ptr<StringTarget> door;

 private:
  std::mutex mutex_;
  std::map<int, std::string> completed_;
};

}  // namespace Plimora::Testing
