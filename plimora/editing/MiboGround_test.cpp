/*
 * Drives plots through their custom names, doors, entry into homes and conversions, and checks the
 * traces these leave: the stored name, the home files, the backend's grounds and the requests
 * sent. Requests finish over several frames, so a test waits with FramesUntilReply for a visible
 * result, and uses Settle where a callback or request is expected not to come. Session mode,
 * visited host and family role live in shared singletons, so tests set them before acting and
 * change them between steps.
 */
#include "plimora/editing/MiboGround.h"

#include <gtest/gtest.h>

#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/GroundTesting.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::Testing {
namespace {

class MiboGroundTest : public GroundTest {
 protected:
  // Collects the text of each live popup, so one comparison checks both the wording and that no
  // second popup is open.
  std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (UI::PlimoraUICommonPopup* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>())
      texts.push_back(popup->content->text());
    return texts;
  }
  // Waits for a completion that a conversion may or may not call: until the requests settled.
  void Settle() {
    // Waits twice because a reply can start another request: the frames in between let its handler
    // run, and the second wait covers what that handler sent.
    FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    engine.Frames(5);
    FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; });
  }
};

TEST_F(MiboGroundTest, TheCustomNameCarriesTheGroundRecordAndTheOlderBareNameBecomesANewPlot) {
  // Text with a "Ground" key is read as a record and left untouched, even with an extra "Old" key.
  // Other non-empty text becomes the name of a new plot and is rewritten at once. The "Sign" row
  // shows that valid JSON without the key is still just a name, hence the escaped quotes in the
  // stored text. Empty text stays empty.
  struct Case {
    const char* customName;
    const char* name;
    bool isNew;
    const char* stored;  // the custom name after Init
  } cases[] = {
      {"", "", false, ""},
      {"Garden", "Garden", true, R"({"Ground":{"groundName":"Garden","isNew":true}})"},
      {R"({"Ground":{"groundName":"숲","isNew":false}})", "숲", false, R"({"Ground":{"groundName":"숲","isNew":false}})"},
      {R"({"Ground":{"groundName":"A","isNew":true},"Old":1})", "A", true,
       R"({"Ground":{"groundName":"A","isNew":true},"Old":1})"},
      {R"({"Sign":"x"})", R"({"Sign":"x"})", true, R"({"Ground":{"groundName":"{\"Sign\":\"x\"}","isNew":true}})"},
  };
  // The five rows take ids 1 to 5, clear of plots 20 and 21 below.
  std::int32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customName);
    MiboGround* ground = Plot(id++, c.customName);
    EXPECT_EQ(ground->GroundName(), c.name);
    EXPECT_EQ(ground->IsNew(), c.isNew);
    EXPECT_EQ(ground->_editableObject->CustomName(), c.stored);
  }
  // A change writes the record alone, whatever else the text held.
  MiboGround* renamed = Plot(20, R"({"Ground":{"groundName":"A","isNew":true},"Old":1})");
  renamed->SetGroundName("우리 집");
  renamed->SetIsNew(false);
  EXPECT_EQ(renamed->_editableObject->CustomName(), R"({"Ground":{"groundName":"우리 집","isNew":false}})");
  EXPECT_EQ(renamed->BuildedIdx(), 20);

  // The town save carries it, and the plot made again reads it back.
  Network::MiboTownServerData saved = editor->GetSaveData();
  // Parses the save's own text, so the name has to survive being written and read, not just sit in
  // memory.
  Engine::Result<MiboTownData> town = MiboTownData::Parse(*saved.SaveData);
  ASSERT_TRUE(town);
  auto record = std::find_if(town->PlacedObjects->begin(), town->PlacedObjects->end(),
                             [](const PlacedObjectData& d) { return d.PlacedID == 20; });
  ASSERT_NE(record, town->PlacedObjects->end());
  // A custom name lost in the save becomes empty text here and fails the name check below.
  MiboGround* back = Plot(21, record->CustomName.value_or(""));
  EXPECT_EQ(back->GroundName(), "우리 집");
  EXPECT_FALSE(back->IsNew());
}

TEST_F(MiboGroundTest, OutsideTheTownAPlotOnlyShows) {
  Load("MiboHome");
  // With the home file present, a hidden door can come from the show-only state alone, not from a
  // missing home.
  Write(OwnFile(3), "{}");
  MiboGround* ground = Plot(3, "Garden", false);
  engine.Frames(2);
  EXPECT_TRUE(ground->_showOnly);
  EXPECT_FALSE(DoorShown(ground));
  EXPECT_FALSE(ground->_groundIntercation->enabled());
  EXPECT_EQ(ground->_editableObject->CustomName(), "Garden") << "not read, not rewritten";
}

TEST_F(MiboGroundTest, TheDoorShowsExactlyWhenTheHomeItLeadsIntoIsOnTheDevice) {
  JoinFamily(MemberManager::ADMIN_CODE);
  MiboGround* own = Plot(3);
  MiboGround* family = Plot(4);
  family->SetFamilyGround(true);
  MiboGround* none = Plot(-1);
  engine.Frames(2);
  EXPECT_FALSE(DoorShown(own));
  EXPECT_FALSE(DoorShown(family));
  // The files are written behind the plots' backs, so the doors can appear after one frame just
  // because the plots look at the device again on their own.
  Write(OwnFile(3), "{}");
  Write(FamilyFile(), "{}");
  engine.Frames(1);
  EXPECT_TRUE(DoorShown(own));
  EXPECT_TRUE(DoorShown(family));
  EXPECT_FALSE(DoorShown(none)) << "index -1 has no file";

  // Visiting host 2000: that host's files, not the user's own.
  SessionManager::Instance()->SetHostUserSeqNo(2000);
  // The user's own file for plot 3 is still there, so a hidden door proves that the lookup moved
  // to the host.
  engine.Frames(1);
  EXPECT_FALSE(DoorShown(own));
  // The file name joins the host's id, GR and the plot's index: host 2000 and plot 3 give
  // 2000GR3.json.
  Write(*HomeJsonManager::VisitedFolderPath("2000") / "2000GR3.json", "{}");
  engine.Frames(1);
  EXPECT_TRUE(DoorShown(own));
  // Ends the visit, so the check below runs for the user's own town again.
  SessionManager::Instance()->SetHostUserSeqNo(-1);

  // A user who left the family: with no session running the plot is an own ground again, unsaved.
  JoinFamily(nullptr);
  // Clears earlier requests, so a town save found at the end could come just from the plot's
  // change back.
  backend.ClearRecorded();
  engine.Frames(1);
  EXPECT_FALSE(family->IsFamilyGround());
  EXPECT_FALSE(DoorShown(family));
  // Gives a save time to be sent; without the wait the empty list would prove nothing.
  Settle();
  EXPECT_TRUE(backend.Requests("Space/SetTown").empty());
}

TEST_F(MiboGroundTest, AnOwnPlotLeadsIntoItsDreamHome) {
  Write(OwnFile(3), "{}");
  MiboGround* ground = Plot(3, "Garden");
  ground->EnterToHome();
  // The kind must be set before the scene changes, since the new scene builds the home from it;
  // the check after the load shows that it survived the change.
  EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), HomeKind::DreamHome);
  ASSERT_TRUE(FramesUntilReply([] { return SceneChangeManager::Instance()->CurrentSceneName() == "MiboHome"; }));
  EXPECT_EQ(SceneChangeManager::Instance()->EnterGroundIdx(), 3);
  EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), HomeKind::DreamHome);
}

TEST_F(MiboGroundTest, AFamilyPlotLeadsIntoTheFamilyHomeOnlyWhenTheBackendHasIt) {
  JoinFamily(MemberManager::MEMBER_CODE);
  MiboGround* ground = Plot(5, "가족");
  ground->SetFamilyGround(true);

  // A guest session is refused first, with its own message, although the plot is already a family
  // ground.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  ground->EnterToHome();
  engine.Frames(1);
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{MiboGround::kEnterFromFamilyHome});
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
  // Old popups go at once; otherwise the next wait for a popup would end on this one.
  for (auto* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>()) Engine::DestroyImmediate(popup->gameObject());

  // An own ground keeps the list from being empty, so the refusal has to come from the missing
  // "4702" entry.
  space->AddGround(std::to_string(kUser), "4701", "1001GR1.json", "{}");
  ground->EnterToHome();
  ASSERT_TRUE(FramesUntilReply([&] { return !PopupTexts().empty(); }));
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{MiboGround::kNoFamilyGround}) << "the list has no family ground";
  for (auto* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>()) Engine::DestroyImmediate(popup->gameObject());

  space->AddGround(std::to_string(kUser), "4702", "77_FamilyHome.json", R"({"family":"home"})");
  // Capturing starts before the entry, because the move is recognised by its log line.
  Engine::LogCapture log;
  ground->EnterToHome();
  ASSERT_TRUE(FramesUntilReply([&] { return log.Contains(Engine::LogType::Log, "GoToFamilyRoomAsync"); }));
  EXPECT_EQ(Read(FamilyFile()), R"({"family":"home"})") << "downloaded first";
  EXPECT_EQ(SceneChangeManager::Instance()->EnterGroundIdx(), 5);
  EXPECT_TRUE(PopupTexts().empty());
  // The family refresh before the move: let it land.
  ASSERT_TRUE(FramesUntilReply([&] { return log.Contains(Engine::LogType::Log, "GotoUserFamilyHome"); }));
}

TEST_F(MiboGroundTest, TheHostsPlotHomeBecomesTheFamilyGroundAndBack) {
  JoinFamily(MemberManager::ADMIN_CODE);
  Write(OwnFile(3), R"({"plot":3})");
  // The own ground exists on the device and on the backend under the same name, so the conversion
  // has something to remove on both sides.
  space->AddGround(std::to_string(kUser), "4701", "1001GR3.json", R"({"plot":3})");
  MiboGround* ground = Plot(3, "Garden");
  int done = 0;
  ground->ChangeToFamilyGround([&] { ++done; });
  // onSuccess follows the town save, so once done is 1 the files, grounds and saved town can be
  // checked without further waiting.
  ASSERT_TRUE(FramesUntilReply([&] { return done == 1; }));
  EXPECT_TRUE(ground->IsFamilyGround());
  EXPECT_EQ(Read(FamilyFile()), R"({"plot":3})");
  EXPECT_FALSE(Exists(OwnFile(3)));
  const Network::SpaceServer::Ground* family = ServerGround("77_FamilyHome.json");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->typeCode, "4702");
  EXPECT_EQ(space->FileText(family->filePath), Wrapped(R"({"plot":3})"));
  EXPECT_EQ(ServerGround("1001GR3.json"), nullptr) << "the own ground went";
  EXPECT_EQ(SavedFamilyGrounds(), std::vector<std::int32_t>{3});
  EXPECT_TRUE(DoorShown(ground));
  // The grounds fetched again after the own ground went: only then does the client know the family one.
  ASSERT_TRUE(FramesUntilReply([] { return Network::NetworkManager::Instance()->MyFamilyGroundData().has_value(); }));

  ground->ChangeToNormalGround([&] { ++done; });
  // The counter runs on from the first conversion, so 2 marks the end of the second.
  ASSERT_TRUE(FramesUntilReply([&] { return done == 2; }));
  EXPECT_FALSE(ground->IsFamilyGround());
  EXPECT_EQ(ServerGround("77_FamilyHome.json"), nullptr);
  // The type code shows that the family ground was deleted, not an own ground of the same user.
  EXPECT_EQ(backend.LastRequest("Space/DeleteGround")->Field("groundTypeCode"), "4702");
  EXPECT_FALSE(Exists(FamilyFile()));
  EXPECT_EQ(SavedFamilyGrounds(), std::vector<std::int32_t>{});
}

TEST_F(MiboGroundTest, ARefusedStepKeepsTheHomeFilesAndTheTownAsTheyWere) {
  JoinFamily(MemberManager::ADMIN_CODE);
  Write(OwnFile(3), R"({"plot":3})");
  // An earlier family home makes the refusal take the branch that writes the old text back, not
  // the one that deletes the file.
  Write(FamilyFile(), R"({"older":"family"})");
  space->AddGround(std::to_string(kUser), "4701", "1001GR3.json", R"({"plot":3})");
  MiboGround* ground = Plot(3, "Garden");
  // The family ground is uploaded through this request, so the failure comes after the family file
  // has been overwritten on the device.
  backend.Script("Space/CreateGround", Reply::HttpError(500, 500, "down"));
  int done = 0;
  ground->ChangeToFamilyGround([&] { ++done; });
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("Space/CreateGround").empty(); }));
  Settle();
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(ground->IsFamilyGround());
  EXPECT_EQ(Read(OwnFile(3)), R"({"plot":3})") << "the plot keeps its home";
  EXPECT_EQ(Read(FamilyFile()), R"({"older":"family"})") << "the family home is put back";
  EXPECT_NE(ServerGround("1001GR3.json"), nullptr);
  // The ground delete and the town save both hang on the upload's success, so neither may have
  // been sent.
  EXPECT_TRUE(backend.Requests("Space/DeleteGround").empty());
  EXPECT_TRUE(backend.Requests("Space/SetTown").empty());
}

TEST_F(MiboGroundTest, AMembersPlotHomeGoesOnlyOnceTheTownTookTheChange) {
  JoinFamily(MemberManager::MEMBER_CODE);
  // The backend never got this plot's home: its delete finds no ground and sends nothing.
  space->AddGround(std::to_string(kUser), "4701", "1001GR9.json", "{}");
  Write(OwnFile(3), R"({"plot":3})");
  MiboGround* ground = Plot(3, "Garden");
  // Refuses the town save, the last step before the member's file would be deleted.
  backend.Script("Space/SetTown", Reply::HttpError(500, 500, "down"));
  int done = 0;
  ground->ChangeToFamilyGround([&] { ++done; });
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("Space/SetTown").empty(); }));
  Settle();
  EXPECT_EQ(done, 0) << "the town did not take it";
  EXPECT_TRUE(ground->IsFamilyGround()) << "changed on this device";
  EXPECT_TRUE(Exists(OwnFile(3)));
  EXPECT_TRUE(backend.Requests("Space/DeleteGround").empty());

  backend.ClearScripts();
  // The failed round left the flag on; it is reset here so that the second round starts from an
  // own ground.
  ground->SetFamilyGround(false);
  // Cleared after the reset, so the request checks below see just the second conversion.
  backend.ClearRecorded();
  ground->ChangeToFamilyGround([&] { ++done; });
  ASSERT_TRUE(FramesUntilReply([&] { return done == 1; }));
  EXPECT_FALSE(Exists(OwnFile(3)));
  EXPECT_TRUE(backend.Requests("Space/DeleteGround").empty());
  // A delete that finds no ground takes the failure callback, which is the route that fetches the
  // list after the save.
  EXPECT_FALSE(backend.Requests("Space/GetGroundList").empty()) << "the grounds are fetched again";
  EXPECT_EQ(SavedFamilyGrounds(), std::vector<std::int32_t>{3});
}

}  // namespace
}  // namespace Plimora::Testing
