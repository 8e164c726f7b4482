// ClassMissionTesting: the class-mission tests' fixture: the town editor's town with the dev
// backend's class missions, the education town's numbers set (town 31, class 7), and mission points
// on placed town objects. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "plimora/editing/MiboTownEditorTesting.h"
#include "plimora/education/ClassMissionHelper.h"
#include "plimora/education/ClassMissionManager.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/EndClassMissionObject.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/StartClassMissionObject.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::Testing {

class ClassMissionTest : public MiboTownEditorTest {
 protected:
  static constexpr int kTown = 31;
  static constexpr int kClass = 7;

  void SetUp() override {
    EducationBlueprints::Register();
    MiboTownEditorTest::SetUp();
    if (HasFatalFailure()) return;
    RoadEducationTown::SetTownSeqNo(kTown);
    RoadEducationTown::SetClassSeqNo(kClass);
    EducationTown();
  }

  void TearDown() override {
    if (shippedBundle) shippedBundle->Unload(true);
    MiboTownEditorTest::TearDown();
  }
  // The default bundle as it ships, with the UI system data of the panels; unloaded after the test.
  void LoadShippedBundle() {
    shippedBundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(shippedBundle, nullptr);
  }

  // Scripts off again, but for the town lookup the editor's town was served with.
  void Unscript() {
    backend.ClearScripts();
    ServeTown({"Y", "Y", "Y", "Y"});
  }
  template <class T>
  T Await(Engine::Task<T>&& task) {
    EXPECT_TRUE(FramesUntilReply([&] { return task.IsCompleted(); })) << "the task did not complete";
    return task.Result();
  }
  void Await(Engine::Task<>&& task) {
    EXPECT_TRUE(FramesUntilReply([&] { return task.IsCompleted(); })) << "the task did not complete";
  }

  // A placed object carrying a mission point, with its stored custom data, as a town file loads it.
  template <class Point>
  Point* PlacePoint(std::int32_t placedId, std::string customName = "") {
    EditableObject* placed = Prop("Point" + std::to_string(placedId), {float(placedId), 0, 0});
    placed->SetPlacedId(placedId);
    placed->SetCustomName(std::move(customName));
    return placed->gameObject()->AddComponent<Point>();
  }
  StartClassMissionObject* StartPoint(std::int32_t placedId, std::int32_t missionId = 0, std::int32_t endId = 0) {
    return PlacePoint<StartClassMissionObject>(
        placedId, missionId == 0 && endId == 0 ? "" : StartData(missionId, endId));
  }
  EndClassMissionObject* EndPoint(std::int32_t placedId, std::int32_t startId = 0) {
    return PlacePoint<EndClassMissionObject>(placedId, startId == 0 ? "" : EndData(startId));
  }
  static std::string StartData(std::int32_t missionId, std::int32_t endId) {
    return R"({"StartClassMissionObject":{"missionId":)" + std::to_string(missionId) +
           R"(,"connectedPlacedId":)" + std::to_string(endId) + "}}";
  }
  static std::string EndData(std::int32_t startId) {
    return R"({"EndClassMissionObject":{"connectedPlacedId":)" + std::to_string(startId) + "}}";
  }
  static const std::string& Stored(const ClassMissionObject* point) { return point->Editable()->CustomName(); }

  // The point's interaction on a child of the placed object, with its trigger volume.
  template <class Interaction>
  static Interaction* InteractionOf(ClassMissionObject* point) {
    Engine::GameObject* child = Engine::GameObject::Create("Interaction", point->transform());
    child->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    return child->AddComponent<Interaction>();
  }
  // The popups open now, by name, oldest first.
  static std::vector<std::string> OpenPopupNames() {
    std::vector<std::string> names;
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->activeInHierarchy()) names.push_back(popup->gameObject()->name());
    return names;
  }
  template <class T>
  static T* OpenPopupOf() {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->activeInHierarchy())
        if (auto* found = popup->GetComponentInChildren<T>(true)) return found;
    return nullptr;
  }
  // Frames until no common popup shows, its closing movement included.
  bool FramesUntilCommonPopupsClosed() {
    return engine.FramesUntil([] {
      for (auto* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>())
        if (popup->gameObject()->activeInHierarchy()) return false;
      return true;
    });
  }
  std::size_t TownUploads() const { return backend.Requests("Space/SetTown").size(); }

  // A mission the signed-in teacher defines on the backend for the town.
  int DefineMission(const std::string& name) {
    return Await(ClassMissionHelper::CreateOrSetMission(0, name, name + " 설명"));
  }
  std::vector<std::string> EndPointFlags() const {
    std::vector<std::string> flags;
    for (const auto& sent : backend.Requests("ClassRoom/SetEducationMissionEndPoint"))
      flags.push_back(sent.Field("educationMissionSeqNo").value_or("") + sent.Field("endPointYn").value_or(""));
    return flags;
  }
  // The class's manager on the town object, loaded.
  ClassMissionManager* LoadedManager() {
    RoadEducationTown* educationTown = EducationTown();
    auto* manager = educationTown->gameObject()->AddComponent<ClassMissionManager>();
    educationTown->SetClassMissionManager(manager);
    EXPECT_TRUE(FramesUntilReply([&] { return manager->Initialized(); }));
    return manager;
  }

  // The town's start empties the editor, so it starts before a test places its points, as the town
  // scene's start comes before its load.
  RoadEducationTown* EducationTown() {
    if (!educationTown) {
      // The missions' tests count the uploads of the fixture's town scene: its upload stays.
      auto upload = editor->_uploadTownSaveDataDelegate;
      educationTown = Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
      engine.Frames(1);
      editor->SetUploadTownSaveDataDelegate(std::move(upload));
    }
    return educationTown.get();
  }

  std::shared_ptr<Engine::AssetBundle> shippedBundle;
  Engine::Ref<RoadEducationTown> educationTown;
};

}  // namespace Plimora::Testing
