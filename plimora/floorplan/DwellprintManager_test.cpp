/*
 * Drives the twin-home flow through its canvas buttons against the fake servers and checks what
 * comes out: the home file on disk, the upload request, the events, the overlay and the active
 * scene. Most tests make a flow, give it a target with StartDwellprintUI, switch on a template and
 * confirm. File writes and events are checked right after the click, since they happen within it;
 * requests, scene changes and popups arrive later and are waited for by ticking.
 */
#include "plimora/floorplan/DwellprintManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Objects.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/GroundBlueTitleUI.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/floorplan/DwellprintBlueprints.h"
#include "plimora/floorplan/DwellprintManagerTesting.h"
#include "plimora/floorplan/TemplateSelectUI.h"
#include "plimora/space/SceneFile.h"

namespace Plimora {
namespace {

using Dev::Reply;

class DwellprintManagerTest : public Testing::DwellprintTest {
 protected:
  // Copies the canvas directly and does not go through StartDwellprint, so the flow has no target
  // (HomeKind::Cnt) until the test calls StartDwellprintUI.
  DwellprintManager* Flow() {
    Engine::GameObject* canvas = ResourceManager::Load<Engine::GameObject>(DwellprintManager::kCanvas, ".blueprint");
    EXPECT_NE(canvas, nullptr);
    auto* flow = Engine::Instantiate(canvas)->GetComponent<DwellprintManager>();
    engine.Frames(1);  // its first frame loads the template list
    return flow;
  }
  // Switches the first template on, as a touch would.
  static void ChooseTemplate(DwellprintManager* flow) {
    flow->OnClickShowTemplate();
    const auto& cells = flow->_templateSelectUI->_templateList->Cells();
    ASSERT_FALSE(cells.empty());
    cells.front()->CellToggle()->SetIsOn(true);
  }
  // The expected file content, loaded from the same packaged text that the first template is meant
  // to write, so the comparisons are exact to the byte.
  static std::string TemplateText() {
    return std::string(ResourceManager::Load<Engine::TextAsset>(DwellprintBlueprints::kTemplateHome, ".json")->text());
  }
  // The sign starts inactive, so finding it active later proves that the flow called ShowStateUI
  // on this ground.
  MiboGround* Ground() {
    Engine::GameObject* plot = Engine::GameObject::Create("Plot");
    auto* ground = plot->AddComponent<MiboGround>();
    Engine::GameObject* sign = Engine::GameObject::Create("StateSign", plot->transform());
    sign->SetActive(false);
    ground->_groundStateUI = sign->AddComponent<GroundBlueTitleUI>();
    return ground;
  }
  // Builds the path with the same helper as the code under test; the user id has to be numeric for
  // stoi.
  std::filesystem::path GroundFile(int idx) const {
    return HomeJsonManager::GetGroundJsonFilePath(std::stoi(user), idx);
  }
};

// Guards the shipped data: a template whose path doesn't load, or whose text isn't a scene file,
// would otherwise show up only when a user picks it. The trace names the entry that failed.
TEST_F(DwellprintManagerTest, ThePackagedTemplatesAreSceneFiles) {
  auto group = ResourceManager::Load<TemplateHomeGroup>(TemplateHomeGroup::kPath, ".asset");
  ASSERT_TRUE(group);
  ASSERT_FALSE(group->TemplateHomeData.empty());
  for (const TemplateHomeData& entry : group->TemplateHomeData) {
    SCOPED_TRACE(entry.JsonPath);
    auto text = ResourceManager::Load<Engine::TextAsset>(entry.JsonPath, ".json");
    ASSERT_TRUE(text);
    EXPECT_TRUE(ZARARezaz::SceneFile::FromJson(text->text()));
  }
}

// Covers the whole path from the town's entry point, with the defaults of StartDwellprint: single
// home, and moving afterwards.
TEST_F(DwellprintManagerTest, StartingFromTheTownReportsTheMenuAndATemplateMovesIntoTheSingleHome) {
  // The user already has a twin home on the server, which the upload then replaces through
  // Space/SetTwinHome.
  server->UserOf(user).twinHomePath = server->PutFile("old_home.json", "{}");
  DwellprintManager* flow = DwellprintManager::StartDwellprint(nullptr);
  ASSERT_NE(flow, nullptr);
  EXPECT_FALSE(DwellprintManager::IsNull());
  EXPECT_EQ(DwellprintManager::Instance(), flow);
  EXPECT_EQ(flow->TargetHomeKind(), HomeKind::SingleHome);
  EXPECT_TRUE(flow->ShouldMoveToHome());
  engine.Frames(1);
  EXPECT_FALSE(flow->_templateSelectUI->gameObject()->activeSelf());
  int moved = 0, created = 0;
  const auto onMove = DwellprintManager::OnMoveToHomeStaticEvent.Add([&] { ++moved; });
  const auto onCreate = DwellprintManager::OnCreateTemplateStaticEvent.Add([&] { ++created; });
  ChooseTemplate(flow);
  flow->OnClickTemplateConfirm();
  // The events are static and outlive the test, while the handlers capture locals by reference, so
  // they have to be removed before the function returns.
  DwellprintManager::OnMoveToHomeStaticEvent.Remove(onMove);
  DwellprintManager::OnCreateTemplateStaticEvent.Remove(onCreate);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Engine::TestTempFolder::Read(HomeJsonManager::TwinHomeJsonFilePath()), TemplateText());
  EXPECT_FALSE(flow->DwellprintLoadingObj()->activeSelf());
  ASSERT_TRUE(Sent("Space/SetTwinHome"));
  // The upload carries the home as the twin-home record's SaveData.
  EXPECT_EQ(nlohmann::json::parse(server->FileText(*server->UserOf(user).twinHomePath))["SaveData"], TemplateText());
  EXPECT_TRUE(Arrived("MiboHome"));
  EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), HomeKind::SingleHome);
  // The reports are sent asynchronously, so the test waits for two before comparing. Exactly one
  // must be 2202:2302, and the others may differ only after the menu code 2202.
  ASSERT_TRUE(TickUntil([&] { return MenuReports().size() >= 2; }));
  // Both reports are in flight at once: the server may see them in either order.
  const std::vector<std::string> reports = MenuReports();
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "2202:2302"), 1);
  EXPECT_TRUE(std::all_of(reports.begin(), reports.end(), [](const std::string& r) { return r.starts_with("2202:"); }));
}

// Index 2 must reach both the local file and the request: for this user the ground name is the
// user id followed by GR2.json.
TEST_F(DwellprintManagerTest, AGroundTemplateWithoutMovingWritesUploadsAndShowsThePlotSign) {
  DwellprintManager* flow = Flow();
  MiboGround* ground = Ground();
  flow->StartDwellprintUI(HomeKind::DreamHome, false, 2, ground, nullptr);
  ChooseTemplate(flow);
  flow->OnClickTemplateConfirm();
  EXPECT_EQ(Engine::TestTempFolder::Read(GroundFile(2)), TemplateText());
  EXPECT_TRUE(ground->_groundStateUI->gameObject()->activeSelf());
  ASSERT_TRUE(Sent("Space/CreateGround"));
  const auto created = backend.LastRequest("Space/CreateGround");
  EXPECT_EQ(created->Field("groundName"), user + "GR2.json");
  // The ground list is fetched again once the upload is in.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("Space/GetGroundList").size() >= 2; }));
  // A move would need some frames to show, so a few pass before the scene is checked to be still
  // the town.
  engine.Frames(5);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Town");
}

// The family number 7 set by the fixture gives the name 7_FamilyHome.json. The ground index of -1
// plays no part in it.
TEST_F(DwellprintManagerTest, AFamilyHomeIsWrittenUploadedAndEnteredThroughTheSession) {
  DwellprintManager* flow = Flow();
  flow->StartDwellprintUI(HomeKind::FamilyHome, true, -1, Ground(), nullptr);
  ChooseTemplate(flow);
  // Capturing starts just before the confirm, so the GoToFamilyRoomAsync entry must come from this
  // click. It shows that the family home is entered by its own route.
  Engine::LogCapture log;
  flow->OnClickTemplateConfirm();
  EXPECT_EQ(Engine::TestTempFolder::Read(HomeJsonManager::HomeFolderPath() / "7_FamilyHome.json"), TemplateText());
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "GoToFamilyRoomAsync"));
  ASSERT_TRUE(Sent("Space/CreateGround"));
  const auto created = backend.LastRequest("Space/CreateGround");
  EXPECT_EQ(created->Field("groundName"), "7_FamilyHome.json");
}

// With the target still HomeKind::Cnt, the confirm must neither write nor upload. A family file is
// put in place first, so a wrong fallback to the family home would change its text or send a
// ground request.
TEST_F(DwellprintManagerTest, AFlowNeverStartedUploadsNothing) {
  DwellprintManager* flow = Flow();
  ASSERT_EQ(flow->TargetHomeKind(), HomeKind::Cnt);
  ASSERT_TRUE(HomeJsonManager::OverwriteFamilyHomeJson("{\"family\":true}").ok());
  ChooseTemplate(flow);
  flow->OnClickTemplateConfirm();
  // A started flow's upload afterwards: by the time it is in, a family upload would be too.
  server->UserOf(user).twinHomePath = server->PutFile("old_home.json", "{}");
  flow->StartDwellprintUI(HomeKind::SingleHome, false, -1, nullptr, nullptr);
  flow->OnClickTemplateConfirm();
  // An absent request proves little until enough time has passed. The single home's upload,
  // requested second, serves as the marker, and the remaining requests settle before the lists are
  // checked for being empty.
  ASSERT_TRUE(Sent("Space/SetTwinHome"));
  SettleRequests();
  EXPECT_TRUE(backend.Requests("Space/GetGroundList").empty());
  EXPECT_TRUE(backend.Requests("Space/CreateGround").empty());
  EXPECT_TRUE(backend.Requests("Space/SetGround").empty());
  EXPECT_EQ(Engine::TestTempFolder::Read(HomeJsonManager::HomeFolderPath() / "7_FamilyHome.json"), "{\"family\":true}");
}

// The flow is asked to move, yet a template text that can't be loaded must stop it before the
// file, the upload and the move.
TEST_F(DwellprintManagerTest, AMissingTemplateTextHidesTheOverlayAndStops) {
  DwellprintManager* flow = Flow();
  flow->StartDwellprintUI(HomeKind::SingleHome, true, -1, nullptr, nullptr);
  TemplateHomeGroup broken;
  broken.TemplateHomeData.push_back({"Missing", "TwinHome/NoSuchHome", nullptr});
  flow->_templateSelectUI->Init(broken);
  flow->OnClickShowTemplate();
  // The list was filled from the broken group, whose one entry points to a path without a file, so
  // the last cell is that entry.
  flow->_templateSelectUI->_templateList->Cells().back()->CellToggle()->SetIsOn(true);
  Engine::LogCapture log;
  flow->OnClickTemplateConfirm();
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TwinHome/NoSuchHome"));
  EXPECT_FALSE(flow->DwellprintLoadingObj()->activeSelf());
  EXPECT_FALSE(HomeJsonManager::IsExistTwinHomeJson());
  SettleRequests();
  // No request for the twin home record means that the upload was never begun, not merely that it
  // failed.
  EXPECT_TRUE(backend.Requests("Space/GetTwinHome").empty());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Town");
}

// The server answers the upload with a 500. The failure arrives after the click has returned, so
// the open popups are polled until one shows the flow's failure text.
TEST_F(DwellprintManagerTest, AFailedUploadTellsTheUser) {
  server->UserOf(user).twinHomePath = server->PutFile("old_home.json", "{}");
  backend.Script("Space/SetTwinHome", Reply::HttpError(500, 500, "down"));
  DwellprintManager* flow = Flow();
  flow->StartDwellprintUI(HomeKind::SingleHome, false, -1, nullptr, nullptr);
  ChooseTemplate(flow);
  flow->OnClickTemplateConfirm();
  ASSERT_TRUE(TickUntil([&] {
    for (auto* popup : OpenPopups())
      if (ContentOf(popup) == DwellprintManager::kUploadFailedText) return true;
    return false;
  }));
}

// The slot record keeps the home as an escaped string in HomeJson. The home file must receive the
// inner text, {"name":"decorated"}, and not the record around it.
TEST_F(DwellprintManagerTest, ADecoratedHomeSlotBecomesTheTargetHome) {
  const std::string slotHome = R"({"name":"decorated"})";
  ASSERT_TRUE(HomeJsonManager::DownLoadDecorateHomeFile(
                  1, R"({"SavedDate":"d","ThumbnailPath":"","HomeName":"n","HomeJson":"{\"name\":\"decorated\"}"})")
                  .ok());
  // Both rounds write the same file; they differ in the move event, which must fire 0 times for
  // false and once for true.
  for (bool move : {false, true}) {
    SCOPED_TRACE(move);
    DwellprintManager* flow = Flow();
    flow->StartDwellprintUI(HomeKind::SingleHome, move, -1, nullptr, nullptr);
    int moved = 0;
    const auto onMove = DwellprintManager::OnMoveToHomeStaticEvent.Add([&] { ++moved; });
    flow->OnClickShowDecoratedHome();
    EXPECT_TRUE(flow->_decoatedHomeSelectUI->gameObject()->activeSelf());
    flow->_decoatedHomeSelectUI->ConfirmSlot(1);
    DwellprintManager::OnMoveToHomeStaticEvent.Remove(onMove);
    EXPECT_EQ(Engine::TestTempFolder::Read(HomeJsonManager::TwinHomeJsonFilePath()), slotHome);
    EXPECT_FALSE(flow->_decoatedHomeSelectUI->gameObject()->activeSelf());
    EXPECT_EQ(moved, move ? 1 : 0);
    DwellprintManager::DestroyDwellprintManager();
    // The flow must read as absent at once, with no frame in between, so that the next round
    // starts without one.
    EXPECT_TRUE(DwellprintManager::IsNull());
  }
}

// The canvas is destroyed through the engine and not through DestroyDwellprintManager, so the
// static reference has to notice the loss by itself.
TEST_F(DwellprintManagerTest, ADestroyedFlowReadsAsAbsent) {
  EXPECT_TRUE(DwellprintManager::IsNull());
  DwellprintManager* flow = Flow();
  EXPECT_FALSE(DwellprintManager::IsNull());
  Engine::Destroy(flow->gameObject());
  engine.Frames(1);
  EXPECT_TRUE(DwellprintManager::IsNull());
  EXPECT_EQ(DwellprintManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Plimora
