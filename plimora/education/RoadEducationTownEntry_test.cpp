/*
 * Runs the static entries of the education town from the lobby against the dev backend, and checks
 * the state, the town file and the scene they leave behind. The fixture stores a small town on the
 * backend and reads its number and file path back, so an entry downloads what was really uploaded.
 * Entries return before their work is done; the tests therefore run frames until a visible result
 * appears, such as the mode, the loaded save or a popup. The last test puts two entries in a row
 * to show whose town may reset the shared state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/DataFolder.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora::Testing {
namespace {

using Mode = RoadEducationTown::PlayModes;
// Doubles as the mark of a finished load: FramesUntilTownLoaded compares the editor's data with
// this exact text, so changing it changes both the upload and the wait.
constexpr const char* kEntryTownSave = R"({"PlacedObjects":[],"MovableBuildings":[]})";

// The entries against the dev backend: the signed-in developer's town with a saved file, and the
// town scene as a town editor with its education town.
class RoadEducationTownEntryTest : public MiboTownTest {
 protected:
  void SetUp() override {
    EducationBlueprints::Register();
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Load("Lobby");
    // The hop scene a scene change passes through, as the app registers it.
    Engine::SceneManager::Register("Through", [](Engine::Scene) {});
    // The editor is created before the town, because the town hands the downloaded file to the
    // editor when it starts.
    Engine::SceneManager::Register("RoadEducationTown", [](Engine::Scene) {
      Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
      Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
    });
    auto& network = Network::MiboNetworkManager::Instance();
    ASSERT_TRUE(Await(network.CreateEducationTown("교육타운", Network::MiboTownServerData{kEntryTownSave}, nullptr)));
    // The town's number and file path are taken from the list, not from the create call. Exactly
    // one town is expected, so entry 0 must be the one just made.
    auto list = Await(network.EducationTownListByPage(1, 1000, true));
    ASSERT_TRUE(list && list->classRoomList.size() == 1u);
    const auto& town = list->classRoomList[0];
    decorate.educationTownSeqNo = town.educationTownSeqNo;
    decorate.educationTownName = town.educationTownName.value_or("");
    decorate.educationTownFilePath = town.educationTownFilePath.value_or("");
    decorate.educationTownSceneName = "RoadEducationTown";
  }

  template <class T>
  T Await(Engine::Task<T>&& task) {
    EXPECT_TRUE(FramesUntilReply([&] { return task.IsCompleted(); })) << "the task did not complete";
    return task.Result();
  }
  // The null checks come first because neither the town nor the editor exists while the scene is
  // changing.
  bool FramesUntilTownLoaded() {
    return FramesUntilReply([] {
      MiboTownEditor* editor = MiboTownEditor::Instance();
      return !RoadEducationTown::IsNull() && editor && editor->LoadedTownData() &&
             editor->LoadedTownData()->SaveData == kEntryTownSave;
    });
  }
  // Only a popup active in the hierarchy counts as open, so an instance that is merely inactive is
  // passed over.
  static UI::PlimoraUICommonPopup* OpenCommonPopup() {
    for (UI::PlimoraUICommonPopup* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>())
      if (popup->gameObject()->activeInHierarchy()) return popup;
    return nullptr;
  }
  RoadEducationClassInfo ClassOf(const RoadEducationDecorateInfo& town) const {
    RoadEducationClassInfo info;
    // Assigning through the base reference copies just the town's part; the class fields are
    // filled in afterwards and are not overwritten.
    static_cast<RoadEducationDecorateInfo&>(info) = town;
    info.teacherSeqNo = 1002;
    info.teacherNickname = "개발자2";
    info.sessionName = "class_5";
    info.classSeqNo = 5;
    info.className = "1반";
    return info;
  }

  RoadEducationDecorateInfo decorate;
};

TEST_F(RoadEducationTownEntryTest, DecoratingDownloadsTheTownSetsTheModeAndLoadsItInTheTownScene) {
  RoadEducationTown::StartDecorate(decorate);
  ASSERT_TRUE(FramesUntilTownLoaded());
  EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::Decorate);
  EXPECT_EQ(RoadEducationTown::TownSeqNo(), decorate.educationTownSeqNo);
  EXPECT_EQ(RoadEducationTown::ClassSeqNo(), 0);
  EXPECT_EQ(SceneChangeManager::Instance()->CurrentSceneName(), "RoadEducationTown");
  // The folder takes the bare file name, without the leading slash that kTownFileName carries.
  auto file = Engine::DataFolder(Engine::Application::persistentDataPath()).ReadFile("RoadEducation.town");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("PlacedObjects"), std::string::npos);
}

TEST_F(RoadEducationTownEntryTest, AClassEntrySetsTheClassAndJoinsTheTeachersSession) {
  RoadEducationTown::StartClass(ClassOf(decorate));
  // The wait is for the mode and not for a scene, so the checks below cover the numbers and the
  // joined session, not a loaded town.
  ASSERT_TRUE(FramesUntilReply([] { return RoadEducationTown::PlayMode() == Mode::Class; }));
  EXPECT_EQ(RoadEducationTown::TownSeqNo(), decorate.educationTownSeqNo);
  EXPECT_EQ(RoadEducationTown::ClassSeqNo(), 5);
  const auto& joined = SessionManager::Instance()->EducationClassInfo();
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(joined->sessionName, "class_5");
  EXPECT_EQ(SessionManager::Instance()->HostUserSeqNo(), 1002) << "the teacher is the session's host";
}

TEST_F(RoadEducationTownEntryTest, AFailedDownloadSaysSoAndLeavesNoTownNumbers) {
  RoadEducationDecorateInfo missing = decorate;
  // Just the file path is spoilt, by asking for number 999; the town's own number stays valid, so
  // the failure can come from the download alone.
  missing.educationTownFilePath = backend.BaseUrl() + "files/educationtowns/town.edutown?educationTownSeqNo=999";
  const struct {
    const char* entry;
    std::function<void()> start;
  } cases[] = {{"decorate", [&] { RoadEducationTown::StartDecorate(missing); }},
               {"class", [&] { RoadEducationTown::StartClass(ClassOf(missing)); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // A number from before is planted, so the 0 expected below has to come from the failing entry:
    // 31 becomes 0.
    RoadEducationTown::SetTownSeqNo(31);
    c.start();
    ASSERT_TRUE(FramesUntilReply([] { return OpenCommonPopup() != nullptr; }));
    EXPECT_EQ(OpenCommonPopup()->content->text(), RoadEducationTown::kDownloadFailedMessage);
    EXPECT_EQ(RoadEducationTown::TownSeqNo(), 0);
    EXPECT_EQ(RoadEducationTown::ClassSeqNo(), 0);
    EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::None);
    EXPECT_EQ(SceneChangeManager::Instance()->CurrentSceneName(), "Lobby");
    OpenCommonPopup()->ClosePopup();
    // The popup must be gone before the next case, whose wait would otherwise be met at once by
    // this one.
    ASSERT_TRUE(engine.FramesUntil([] { return OpenCommonPopup() == nullptr; }));
  }
}

// A class opened while decorating: the decorated town goes after the class's entry set the state,
// and the class's town must still load in class mode.
TEST_F(RoadEducationTownEntryTest, TheOldTownLeavingKeepsTheNewEntrysState) {
  RoadEducationTown::StartDecorate(decorate);
  ASSERT_TRUE(FramesUntilTownLoaded());
  // The reference turns false when the decorated town is destroyed, which is how the wait below
  // tells the old town from the new one.
  const Engine::Ref<RoadEducationTown> decorated(RoadEducationTown::Instance());

  RoadEducationTown::StartClass(ClassOf(decorate));
  ASSERT_TRUE(FramesUntilReply([] { return RoadEducationTown::PlayMode() == Mode::Class; }));
  // By now the class entry has raised the entry count, say from 1 to 2, while the decorated town
  // still holds 1. Its end during this load sees a different number and must leave the state
  // alone.
  Engine::SceneManager::LoadScene("RoadEducationTown");
  ASSERT_TRUE(engine.FramesUntil([&] { return !decorated && RoadEducationTown::Instance(); }));
  EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::Class) << "the decorated town's end left the class's state";
  EXPECT_EQ(RoadEducationTown::ClassSeqNo(), 5);
  ASSERT_TRUE(FramesUntilReply([] { return RoadEducationTown::Instance()->ClassMissionManager() != nullptr; }));

  // This town holds the current entry number, so its end does reset the mode and the numbers.
  Load("Lobby");
  EXPECT_TRUE(RoadEducationTown::IsNull());
  EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::None) << "the last town's end resets the state";
  EXPECT_EQ(RoadEducationTown::TownSeqNo(), 0);
}

}  // namespace
}  // namespace Plimora::Testing
