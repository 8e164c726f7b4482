/*
 * Drives the home scene from entry to save against a space server on the dev backend, and checks
 * the files on disk, the requests sent and the objects in the scene. A typical test signs in,
 * enters a home built from a fresh plan, waits for its first upload and then changes one
 * condition. Singletons such as SceneChangeManager and SessionManager carry the kind and mode into
 * the code under test, so the order in which they are set matters. Recorded requests are cleared
 * only after earlier ones have settled, or late traffic would be counted in the wrong step.
 */
#include "plimora/editing/HomeManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/editing/HomeTesting.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/social/MemberManager.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/UtilIO.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Mode = SessionManager::SessionMode;

class HomeManagerTest : public Testing::HomeTest {
 protected:
  static std::string Text(const std::filesystem::path& path) { return Engine::TestTempFolder::Read(path); }
  // After the profile, whose own answers of these paths it replaces.
  void SetUp() override {
    HomeTest::SetUp();
    space.emplace(backend);
  }
  // The server's record of the signed-in user. Tests poll it to learn that an upload has arrived,
  // which a count of frames could not tell.
  Network::SpaceServer::User& Me() { return space->UserOf(Client().UserSeqNo()); }

  // Optional because it needs the backend that the base fixture prepares; it is filled in SetUp
  // and must not be used before.
  std::optional<Network::SpaceServer> space;
};

// Compares each axis on its own, so a failure names the axis that is off. The tolerance absorbs
// float rounding from rotations.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(HomeManagerTest, AFreshPlanIsAssembledSavedAndUploadedThenTheSavedSpaceLoadsOnTheNextVisit) {
  SignInAndSettle();
  HomeManager* home = EnterFreshSingleHome();
  ASSERT_NE(home, nullptr);
  // Building, saving and uploading take many frames, so the checks below wait until the server has
  // a path for the home.
  ASSERT_TRUE(TickUntil([&] { return Me().twinHomePath.has_value(); })) << "the built home is uploaded";
  const std::vector<MediaScreen*> screens = Engine::FindObjectsOfType<MediaScreen>();
  ASSERT_EQ(screens.size(), 1u) << "the home's media screen";
  EXPECT_EQ(screens[0]->GetSpaceState(), SpaceState::MiboHome);
  EXPECT_EQ(screens[0]->ScreenNo(), 1);
  EXPECT_FALSE(backend.Requests("Asset/GetMyMediaAssetList").empty()) << "it asks for the home's media";
  // The placements the editor reports: decorating the home, and the summer event item.
  const FurnitureEditor* editor = Engine::FindObjectOfType<FurnitureEditor>();
  ASSERT_NE(editor, nullptr);
  std::vector<std::int32_t> missions;
  // A missing mission is recorded as 0, so it shows up as a difference in the list and not as a
  // crash. The comparison below also fixes the order.
  for (const auto& mission : editor->missionInteraction) missions.push_back(mission ? mission->FindMissionSeqNumber() : 0);
  EXPECT_EQ(missions, (std::vector<std::int32_t>{15, 29}));
  const std::string saved = Text(HomeJsonManager::TwinHomeJsonFilePath());
  EXPECT_TRUE(ZARARezaz::UtilIO::IsReadableScene(saved)) << "the plan was replaced by the built space";
  // One save writes the space twice, as the kind's file and as the working copy, and the two must
  // be equal to the byte.
  EXPECT_EQ(saved, Text(HomeJsonManager::HomeJsonFilePath()));
  // The uploaded file is a JSON wrapper: the scene text sits inside it as the string "SaveData".
  EXPECT_EQ(nlohmann::json::parse(space->FileText(*Me().twinHomePath)).value("SaveData", ""), saved);

  for (const char* limit : {"limit1", "limit2", "limit3", "limit4"}) {
    GameObject* wall = GameObject::Find(limit);
    ASSERT_NE(wall, nullptr) << limit;
    EXPECT_EQ(wall->layer(), Engine::LayerMask::NameToLayer(FurnitureEditor::kIgnoreRaycastLayer));
  }
  ASSERT_FALSE(home->Exits().empty());
  const Engine::Transform* entrance = home->_homeBuilder->EntranceTransform();
  ASSERT_NE(entrance, nullptr);
  const Engine::Transform* spawn = home->HomeSpawn()->PlayerSettingTransform();
  // The spawn stands 4 units from the entrance against its right axis. With an entrance at the
  // origin whose right is (1, 0, 0), that is (-4, 0, 0).
  ExpectNear(spawn->position(), entrance->position() - entrance->right() * 4);
  // DeltaAngle compares around the full circle. An entrance at yaw 0 asks for -90, and a spawn
  // that reports 270 still matches; a plain subtraction would give 360.
  EXPECT_NEAR(Engine::Mathf::DeltaAngle(spawn->eulerAngles().y, entrance->eulerAngles().y - 90), 0, 1e-2f);
  ExpectNear(home->HomeSpawn()->CameraSettingTransform()->eulerAngles(), {2, 135, 0});
  EXPECT_EQ(Engine::PlayerPrefs::GetString("user_" + Client().UserSeqNo() + "_FirstHomeIn", ""), "Y");

  // The second visit reads the saved space through the working copy and builds no plan.
  Engine::SceneManager::LoadScene("MiboTown");
  engine.Frames(2);
  // Requests left over from the first visit must finish before the record is cleared, or a late
  // one could pass for a save made by the second visit.
  SettleRequests();
  backend.ClearRecorded();
  home = EnterHome(HomeKind::SingleHome);
  SettleRequests();
  EXPECT_TRUE(backend.Requests("Space/SetTwinHome").empty()) << "a loaded home is not saved again";
  ASSERT_NE(home, nullptr);
  ASSERT_NE(GameObject::Find("XRSpace"), nullptr);
  EXPECT_EQ(GameObject::Find("XRSpace")->transform()->parent(), home->_homeRoot->transform());
  EXPECT_EQ(Text(HomeJsonManager::HomeJsonFilePath()), saved);
  int limits = 0;
  // GameObject::Find would return one wall even if there were two, so the colliders are counted. A
  // wall restored from the saved space beside a newly placed one would give 2.
  for (Engine::BoxCollider* box : Engine::FindObjectsOfType<Engine::BoxCollider>())
    if (box->gameObject()->name() == "limit1") ++limits;
  EXPECT_EQ(limits, 1);
}

TEST_F(HomeManagerTest, AMissingKindFileSendsThePlayerBackToTheTown) {
  Engine::LogCapture log;
  SceneChangeManager::Instance()->SetHomeKind(HomeKind::FamilyHome);
  // The scene is loaded directly, since EnterHome expects a home that becomes initialized and here
  // none does. No family file has been written, and that is the condition under test.
  Engine::SceneManager::LoadScene(MiboHomeScene::kSceneName);
  EXPECT_TRUE(engine.FramesUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MiboTown"; }, 900));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no home to build"));
}

TEST_F(HomeManagerTest, SavingWritesTheKindsFileAndUploadsItOnlyInSingleMode) {
  SignInAndSettle();
  HomeManager* home = EnterFreshSingleHome();
  ASSERT_TRUE(TickUntil([&] { return Me().twinHomePath.has_value(); }));
  SettleRequests();

  // A visit to a ground plot's home of our own: its ground file, and the ground list fetched again.
  SceneChangeManager::Instance()->SetHomeKind(HomeKind::DreamHome);
  // The home in the scene was built as a single home; only the kind and the plot index change.
  // That is enough, because Save reads both when it runs.
  SceneChangeManager::Instance()->SetEnterGround(3);
  backend.ClearRecorded();
  home->Save();
  const std::string ground = HomeJsonManager::GetGroundJsonFileName(Client().UserSeqNoToInt(), 3);
  ASSERT_TRUE(TickUntil([&] { return !Me().grounds.empty(); }));
  EXPECT_EQ(Me().grounds[0].name, ground);
  EXPECT_EQ(Text(HomeJsonManager::HomeFolderPath() / ground), Text(HomeJsonManager::HomeJsonFilePath()));
  SettleRequests();
  // The record was cleared just before Save, so both requests stem from this one upload.
  EXPECT_EQ(backend.Requests("Space/GetGroundList").size(), 2u) << "the upload's own lookup, then the refresh";

  // A guest or host in someone's home changes no file.
  for (Mode mode : {Mode::Guest, Mode::Host}) {
    SessionManager::Instance()->SetMode(mode);
    // Deleting the working copy first gives the check its force: if the file exists after Save,
    // this call wrote it.
    std::filesystem::remove(HomeJsonManager::HomeJsonFilePath());
    backend.ClearRecorded();
    home->Save();
    SettleRequests();
    EXPECT_FALSE(std::filesystem::exists(HomeJsonManager::HomeJsonFilePath()));
    EXPECT_TRUE(backend.Requests("Space/SetGround").empty());
  }
  // SaveAndGetHomeJson does not look at the mode; this puts the shared SessionManager back to
  // where the test found it.
  SessionManager::Instance()->SetMode(Mode::Single);

  const std::string slot = home->SaveAndGetHomeJson(2);
  EXPECT_FALSE(slot.empty());
  EXPECT_EQ(Text(HomeJsonManager::HomeFolderPath() / "Home_2.json"), slot);
  // The loop above removed the working copy, and the slot save must not bring it back: slot 2
  // writes Home_2.json alone.
  EXPECT_FALSE(std::filesystem::exists(HomeJsonManager::HomeJsonFilePath()));
}

TEST_F(HomeManagerTest, AnUploadTheServerRefusesIsToldAndLogged) {
  SignInAndSettle();
  HomeManager* home = EnterFreshSingleHome();
  ASSERT_TRUE(TickUntil([&] { return Me().twinHomePath.has_value(); }));
  SettleRequests();
  // Installed only after the first upload has succeeded, so the refusal meets the explicit Save
  // below and not the one made while building.
  backend.Handle("Space/SetTwinHome", [](const Dev::RecordedRequest&) {
    return Dev::Reply::HttpError(500, 10100, "storage down");
  });
  Engine::LogCapture log;
  home->Save();
  ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Error, "did not reach the server"); }));
  // The log line alone would not reach the player, so a popup must be open as well.
  EXPECT_FALSE(UI::PlimoraUIManager::Instance().ActivePopups().empty());
}

TEST_F(HomeManagerTest, AFamilyEditWhoseGroundListFailsEndsTheStartWithItsPopup) {
  SignInAndSettle();
  // The member data holds the number as text while the path helper takes an integer; both must
  // name the same family, or the home would find no file.
  MemberManager::Instance()->familySeqNo = "77";
  WriteKindFile(HomeJsonManager::FamilyHomeJsonFilePath(77), FreshPlan());
  HomeManager* home = EnterHome(HomeKind::FamilyHome);
  ASSERT_NE(home, nullptr);
  SettleRequests();
  // The failing answer is put in place after the home has settled, so that entering succeeds and
  // only the start of the editor meets it.
  backend.Handle("Space/GetGroundList", [](const Dev::RecordedRequest&) {
    return Dev::Reply::HttpError(500, 10100, "list down");
  });
  FurnitureEditor* editor = home->HomeEditor();
  editor->StartEditor();
  // IsStarting turning false says only that the attempt is over. The next check tells a failed
  // start from a successful one.
  ASSERT_TRUE(TickUntil([editor] { return !editor->IsStarting(); })) << "the start does not wait for ever";
  EXPECT_FALSE(editor->IsStartEdit());
  // The newest popup is at the back of the list. An empty list gives null, so the assertion below
  // reports it and back() is not called on nothing.
  auto* popup =
      UI::PlimoraUIManager::Instance().ActivePopups().empty()
          ? nullptr
          : dynamic_cast<UI::PlimoraUICommonPopup*>(UI::PlimoraUIManager::Instance().ActivePopups().back().get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), FurnitureEditor::kStartFailedText);
}

TEST_F(HomeManagerTest, AFamilyHomeGetsItsCalendarIconAndADefaultMemoAtMemoHeight) {
  SignInAndSettle();
  MemberManager::Instance()->familySeqNo = "77";
  MemberManager::Instance()->todayCalendarType = CalendarType::BirthDay;
  WriteKindFile(HomeJsonManager::FamilyHomeJsonFilePath(77), FreshPlan());
  HomeManager* home = EnterHome(HomeKind::FamilyHome);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->Calendar(), nullptr);
  EXPECT_EQ(home->Calendar()->eventType, CalendarType::BirthDay);
  EXPECT_EQ(home->Calendar()->transform()->parent()->gameObject()->name(), "Furnitures");
  EXPECT_EQ(home->DefaultMemo(), nullptr) << "no memo creator yet";

  // A memo creator standing on a raised spot: the memo still stands at the memo height.
  GameObject* creator = GameObject::Create("MemoCreator", home->XRSpaceStructure()->transform());
  // The height of 0.8 is there to be ignored: x = 1 and z = 2 must carry over to the memo, while y
  // is replaced by DEFAULT_MEMO_HEIGHT.
  creator->transform()->SetPosition({1, 0.8f, 2});
  creator->AddComponent<DefaultSpaceMemoSpawn>();
  home->TryAssginDefaultMemoSpawn();
  engine.Frames(1);
  ASSERT_NE(home->DefaultMemo(), nullptr);
  ExpectNear(home->DefaultMemo()->transform()->position(), {1, HomeManager::DEFAULT_MEMO_HEIGHT, 2});

  // A Ref turns false once its object is destroyed, so after the removal it proves that the old
  // memo is gone and that the one found is new.
  Engine::Ref<SpaceMemoBtn> first = home->DefaultMemo();
  home->RemoveNoWirtedMemo();
  engine.Frames(2);
  EXPECT_FALSE(first);
  ASSERT_NE(home->DefaultMemo(), nullptr) << "a missing default memo comes back the next frame";
}

TEST_F(HomeManagerTest, ACalendarIconOutsideAFamilyHomeIsRemovedWithoutTouchingASessionNeverStarted) {
  SignInAndSettle();
  // The editor's start and save report an edit status; this answer lets them complete. The same
  // route later shows that the removal reports nothing.
  backend.Handle("Space/SetTownEditStatus",
                 [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
  HomeManager* home = EnterFreshSingleHome();
  ASSERT_TRUE(TickUntil([&] { return Me().twinHomePath.has_value(); }));
  FurnitureEditor* editor = home->HomeEditor();
  editor->StartEditor();
  ASSERT_TRUE(engine.FramesUntil([editor] { return editor->IsStartEdit(); }));
  editor->CreateFurnitureAndMove(Item("Calendar"), nullptr);
  editor->TargetObject()->CompleteFirstMove();
  editor->Save();
  // A precondition for the end of the test: if the icon had never reached the file, its later
  // absence would prove nothing.
  ASSERT_NE(Text(HomeJsonManager::TwinHomeJsonFilePath()).find("Calendar"), std::string::npos);
  SettleRequests();

  // A tutorial holds the picker paused; the removal's save must leave it so and report nothing.
  Engine::SceneManager::LoadScene("MiboTown");
  engine.Frames(2);
  TutorialManager::Instance()->StartTutorial();
  // Paused by hand before the home is entered, so a save that resumed the picker on finishing
  // would be caught below.
  Client::Instance()->Player()->interactionModule->Pause();
  backend.ClearRecorded();
  home = EnterHome(HomeKind::SingleHome);
  SettleRequests();
  EXPECT_EQ(Text(HomeJsonManager::TwinHomeJsonFilePath()).find("Calendar"), std::string::npos);
  EXPECT_TRUE(backend.Requests("Space/SetTownEditStatus").empty());
  EXPECT_TRUE(Client::Instance()->Player()->interactionModule->isPaused());
  // The tutorial manager is shared, so its started flag is taken back before the test ends.
  TutorialManager::Instance()->SetTutorialStarted(false);
}

TEST_F(HomeManagerTest, TheBuiltFloorAndWallsAnswerTheRaysOfTheirLayers) {
  ASSERT_NE(EnterFreshSingleHome(), nullptr);
  // Between the boundary walls' corners lies the floor.
  const Vector3 inside =
      (GameObject::Find("limit1")->transform()->position() + GameObject::Find("limit4")->transform()->position()) / 2;
  Engine::RaycastHit hit;
  // The ray starts 5 units above the midpoint and runs 20 down, to 15 below it. The mask lets only
  // the floor layer answer, so furniture or walls in between cannot take the hit.
  ASSERT_TRUE(Engine::Physics::Raycast(inside + Vector3(0, 5, 0), Vector3::down(), hit, 20,
                                       Engine::LayerMask::GetMask({EditableObject::kFloorLayer})));
  EXPECT_EQ(hit.collider()->transform()->parent()->gameObject()->name(), "floor");
  // Adds 1 for each box on the wall layer. The exact number depends on how the shell is cut into
  // pieces, so the test asks only for more than none.
  int walls = 0;
  for (Engine::BoxCollider* box : Engine::FindObjectsOfType<Engine::BoxCollider>())
    walls += box->gameObject()->layer() == Engine::LayerMask::NameToLayer(EditableObject::kWallLayer) ? 1 : 0;
  EXPECT_GT(walls, 0);
}

// Every entry under "doorways" anywhere in a saved space.
void CollectDoorways(const nlohmann::json& node, std::vector<nlohmann::json>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // Entries of a "doorways" array are taken whole and not searched further, so each counts
      // once. Any other value, including a "doorways" that is not an array, is searched
      // recursively. Results are appended to what `out` already holds.
      if (key == "doorways" && value.is_array()) {
        for (const auto& doorway : value) out.push_back(doorway);
      } else {
        CollectDoorways(value, out);
      }
    }
  } else if (node.is_array()) {
    for (const auto& item : node) CollectDoorways(item, out);
  }
}

TEST_F(HomeManagerTest, TheShellsDoorsAreSavedAsDoorwaysAndStandAgainOnTheNextVisit) {
  SignInAndSettle();
  ASSERT_NE(EnterFreshSingleHome(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return Me().twinHomePath.has_value(); }));
  // Counted in the built scene and used twice: the file must hold as many doorways, and the next
  // visit must show as many again, neither lost nor doubled.
  const std::size_t built = Engine::FindObjectsOfType<ZARARezaz::DoorwayStructure>().size();
  ASSERT_EQ(built, 1u) << "the plan's entrance";
  std::vector<nlohmann::json> saved;
  CollectDoorways(nlohmann::json::parse(Text(HomeJsonManager::TwinHomeJsonFilePath())), saved);
  ASSERT_EQ(saved.size(), built);
  for (const nlohmann::json& doorway : saved) EXPECT_FALSE(doorway.value("name", "").empty()) << doorway.dump();

  SettleRequests();
  Engine::SceneManager::LoadScene("MiboTown");
  engine.Frames(2);
  ASSERT_NE(EnterHome(HomeKind::SingleHome), nullptr);
  EXPECT_EQ(Engine::FindObjectsOfType<ZARARezaz::DoorwayStructure>().size(), built);
}

TEST_F(HomeManagerTest, APlayerFallingOutIsPutBackAtTheSpawnTenUnitsUp) {
  HomeManager* home = EnterFreshSingleHome();
  Player* player = Client::Instance()->Player();
  // Far below the floor, so that a single frame is enough for the fall to be noticed.
  player->transform()->SetPosition({0, -150, 0});
  engine.Frames(1);
  const Vector3 spawn = home->HomeSpawn()->PlayerSettingTransform()->position();
  // With a spawn at height 0 the player should be near 10. The height gets a wide tolerance
  // because the player may already be falling again, while x must match closely.
  EXPECT_NEAR(player->transform()->position().y, spawn.y + 10, 0.5f);
  EXPECT_NEAR(player->transform()->position().x, spawn.x, 1e-3f);
}

}  // namespace
}  // namespace Plimora
