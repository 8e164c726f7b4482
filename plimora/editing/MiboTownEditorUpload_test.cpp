/*
 * Checks saving and uploading the user's own town end to end: what reaches the dev backend, what
 * the user sees on a failure, and when a deleted plot's ground is removed. SetUp signs in and
 * serves the test catalogue; a test then calls LoadOwnTown, places props through the editor and
 * steps frames until its save tasks complete. Scripted replies decide success or failure, and
 * Uploaded turns the recorded requests back into towns whose objects can be counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboTownData.h"
#include "plimora/editing/MiboTownCatalogueTesting.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/TopToastMessageUI.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora::Testing {
namespace {

using Engine::Vector3;

// The user's own town scene with its real upload operation, against the dev backend on loopback.
class MiboTownEditorUploadTest : public MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(ServeTestCatalogue(folder.path() / "catalogue"));
  }
  // Scripts of the test go after the town's, which clear the earlier ones.
  void LoadOwnTown(const std::function<void()>& script = {}) {
    // Starts from a town with no placed objects, so the object counts of later uploads are exactly
    // what the test placed.
    ServeTown({"Y", "Y", "Y", "Y"}, "town.json", R"({"PlacedObjects": []})");
    if (script) script();
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
  }
  // Places a ground prop whose id doubles as the number of its ground file: the deletion test uses
  // 7 for both.
  EditableObject* Plot(std::int32_t id) {
    MiboTownPropClientData data;
    data.BlueprintPath = kPlot;
    data.Type = static_cast<std::int32_t>(TownItemCategoryCodes::Ground);
    return editor->InstantiatePropObject(data, Vector3(5, 0, 5), {}, Vector3::one(), id, "");
  }
  // The town texts the backend received, oldest first.
  std::vector<MiboTownData> Uploaded() const {
    std::vector<MiboTownData> towns;
    // The uploaded file is a JSON record whose SaveData member is itself JSON text, hence the two
    // parses. Requests without the file and towns that do not parse are left out, so the result
    // counts readable towns, not requests.
    for (const auto& request : backend.Requests("Space/SetTown")) {
      const Dev::FilePart* file = request.File("userTownFile");
      if (!file) continue;
      const auto record = Json::parse(file->bytes);
      Engine::Result<MiboTownData> town = MiboTownData::Parse(record.at("SaveData").get<std::string>());
      if (town) towns.push_back(*town);
    }
    return towns;
  }
};

TEST_F(MiboTownEditorUploadTest, SavesUploadOneAtATimeAndTheNewestWaitingOneReplacesTheOthers) {
  ASSERT_NO_FATAL_FAILURE(LoadOwnTown());
  backend.Script("Space/SetTown", Reply::Envelope(200, "ok"));
  // The three saves start with no frame in between. The first leaves with one lamp; the second,
  // with two, is still waiting when the third comes with three. Two uploads remain, holding 1 and
  // 3 objects.
  std::vector<Engine::Task<bool>> saves;
  for (std::int32_t placed : {1, 2, 3}) {
    MiboTownPropClientData lamp;
    lamp.BlueprintPath = kLamp;
    lamp.Type = static_cast<std::int32_t>(TownItemCategoryCodes::Prop);
    ASSERT_NE(editor->InstantiatePropObject(lamp, Vector3(placed, 0, 0), {}, Vector3::one(), placed, ""), nullptr);
    saves.push_back(editor->SaveAndUploadAsync());
  }
  ASSERT_TRUE(FramesUntilReply([&] {
    return std::all_of(saves.begin(), saves.end(), [](const Engine::Task<bool>& t) { return t.IsCompleted(); });
  }));
  // The replaced save completes with true as well, although its own town was never sent.
  for (Engine::Task<bool>& save : saves) EXPECT_TRUE(save.Result());
  const std::vector<MiboTownData> towns = Uploaded();
  ASSERT_EQ(towns.size(), 2u) << "the second save was replaced by the third while the first was on its way";
  EXPECT_EQ(towns[0].PlacedObjects->size(), 1u);
  EXPECT_EQ(towns[1].PlacedObjects->size(), 3u) << "the newest town lands last";
}

TEST_F(MiboTownEditorUploadTest, AFailedUploadIsLoggedAndShownToTheUser) {
  ASSERT_NO_FATAL_FAILURE(LoadOwnTown());
  backend.Script("Space/SetTown", Reply::Envelope(10001, "storage down"));
  auto shipped = UI::Testing::LoadDefaultBundle();  // the toast's template
  ASSERT_NE(shipped, nullptr);
  Engine::LogCapture log;
  auto save = editor->SaveAndUploadAsync();
  ASSERT_TRUE(FramesUntilReply([&] { return save.IsCompleted(); }));
  EXPECT_FALSE(save.Result());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the town was not saved"));
  const auto toasts = Engine::FindObjectsOfType<UI::TopToastMessageUI>();
  EXPECT_EQ(toasts.size(), 1u) << "the user is told";
  shipped->Unload(true);
}

TEST_F(MiboTownEditorUploadTest, ARemovedPlotsGroundGoesOnlyAfterAnUploadSucceeded) {
  const Json ground = {{"groundSeqNo", "55"}, {"groundTypeCode", "4701"}, {"groundName", "1001GR7.json"},
                       {"groundFilePath", ""}};
  ASSERT_NO_FATAL_FAILURE(LoadOwnTown([&] {
    backend.Script("Space/GetGroundList", Reply::Envelope(200, "ok", {{"groundResult", Json::array({ground})}}));
  }));
  auto* network = Network::NetworkManager::Instance();
  // Waits for the ground list, the source of the 55 and 4701 that the deletion request is checked
  // for at the end.
  ASSERT_TRUE(FramesUntilReply([&] { return network->MyGroundList().has_value(); }));
  ASSERT_TRUE(HomeJsonManager::OverwriteGroundJson(kUser, 7, R"({"Homejson":"{}"})").ok());
  EditableObject* plot = Plot(7);
  ASSERT_NE(plot, nullptr);
  editor->SetTargetProp(plot);
  editor->Delete(true);
  backend.Script("Space/SetTown", Reply::Envelope(10001, "storage down"));
  editor->Save();  // ends the session, which removes the plot, then uploads
  // Gives the test a task to wait on, as the upload begun by Save is not awaited here.
  auto failed = editor->SaveAndUploadAsync();
  ASSERT_TRUE(FramesUntilReply([&] { return failed.IsCompleted(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());  // a deletion would have gone out by now
  EXPECT_FALSE(backend.LastRequest("Space/DeleteGround")) << "the backend's town still names the plot";
  EXPECT_TRUE(HomeJsonManager::IsExistGroundJsonFile(kUser, 7));

  backend.Script("Space/SetTown", Reply::Envelope(200, "ok"));
  backend.Script("Space/DeleteGround", Reply::Envelope(200, "ok"));
  // Nothing is deleted again before this save: the pending plot outlived the failed upload, and
  // the successful one releases it.
  auto saved = editor->SaveAndUploadAsync();
  ASSERT_TRUE(FramesUntilReply([&] { return saved.IsCompleted(); }));
  EXPECT_TRUE(saved.Result());
  // The ground's removal may finish after the save's task, so its file is waited for before the
  // request is read.
  ASSERT_TRUE(FramesUntilReply([&] { return !HomeJsonManager::IsExistGroundJsonFile(kUser, 7); }));
  const auto deleted = backend.LastRequest("Space/DeleteGround");
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->Field("groundSeqNo"), "55");
  EXPECT_EQ(deleted->Field("groundTypeCode"), "4701");
  EXPECT_TRUE(editor->PendingGroundDeletes().empty());
}

}  // namespace
}  // namespace Plimora::Testing
