/*
 * Checks what the town editor writes as save text, what it rebuilds from that text, and how saving
 * ends a session and hands over an upload. Most tests load a town first, since loading is what
 * enters the default objects, one building and one road, into the editor's list. Round trips go
 * through GetSaveData, are inspected with MiboTownData::Parse and return to the scene through
 * Reload. The upload tests install a delegate that records what it receives, or leave it out to
 * see the refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "plimora/editing/MiboTownData.h"
#include "plimora/editing/MiboTownCatalogueTesting.h"
#include "plimora/editing/UpdateDefaultRoad.h"

namespace Plimora::Testing {
namespace {

using Engine::Vector3;
using Town = TownItemCategoryCodes;

class MiboTownEditorSaveTest : public MiboTownCatalogueTest {};

// A quaternion and its negative describe the same rotation, so the absolute dot product is
// compared. For unit quaternions the limit of 0.9999 allows a difference of about 1.6 degrees.
bool SameRotation(Engine::Quaternion a, Engine::Quaternion b) {
  return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.9999f;
}

TEST_F(MiboTownEditorSaveTest, AnEmptyTownWritesNoPropsAndOneRecordPerDefaultObject) {
  // Loading a town without text lists the default objects. Without this step they would be missing
  // from the editor's list and their records would say "N" instead of "Y".
  editor->LoadPlacedObjects(Network::MiboTownServerData{});
  Engine::Result<MiboTownData> saved = MiboTownData::Parse(*editor->GetSaveData().SaveData);
  ASSERT_TRUE(saved) << saved.status().ToString();
  EXPECT_TRUE(saved->PlacedObjects->empty());
  EXPECT_TRUE(saved->FamilyGroundIdxs->empty());
  // The count is asserted because the last check indexes into the list.
  ASSERT_EQ(saved->MovableBuildings->size(), 2u);
  for (const PlacedObjectData& d : *saved->MovableBuildings) {
    SCOPED_TRACE(*d.CustomName);
    EXPECT_FALSE(d.PropData.has_value());
    EXPECT_EQ(d.PlacedID, -100);
    EXPECT_EQ(d.IsExist, "Y");
  }
  EXPECT_EQ((*saved->MovableBuildings)[0].CustomName, "Building01");
}

TEST_F(MiboTownEditorSaveTest, PlacedPropsRemovedDefaultsAndFamilyGroundsComeBackAsSaved) {
  editor->LoadPlacedObjects(Network::MiboTownServerData{});
  // The yaw of -90 is chosen for the range check further down: saved angles must lie from 0 up to
  // 360, so it has to be written as 270.
  EditableObject* lamp = Place(kLamp, Town::Prop, Vector3(2.25f, 0, -3.5f), 417, Vector3(0, -90, 0));
  EditableObject* family = Place(kPlot, Town::Ground, Vector3(20, 0, 0), 7);
  family->GetComponent<MiboGround>()->SetFamilyGround(true);
  Place(kPlot, Town::Ground, Vector3(30, 0, 0), 8);
  // A plain prop that happens to carry a plot and whose id is listed stays plain.
  EditableObject* kiosk = Place(kPlot, Town::Prop, Vector3(40, 0, 0), 9);
  building->transform()->SetPosition(Vector3(12, 0, 1));
  building->transform()->SetRotation(Engine::Quaternion::Euler(0, 270, 0));
  // Copied now because the reload makes a new lamp, and the old pointer must not be read after
  // that.
  const Engine::Quaternion lampTurn = lamp->transform()->rotation();
  editor->SetTargetProp(road);
  editor->Delete(true);
  editor->EditorUndo().Clear();  // saved: the deletion stays
  // With the undo history gone the deletion is carried out, and the road is out of the editor's
  // list when the save text is written.
  editor->DeletePreparedProps();

  Network::MiboTownServerData file = editor->GetSaveData();
  Engine::Result<MiboTownData> text = MiboTownData::Parse(*file.SaveData);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text->FamilyGroundIdxs, std::vector<std::int32_t>{7});
  for (const PlacedObjectData& d : *text->PlacedObjects) {
    for (float angle : {d.ObjectRotation.x, d.ObjectRotation.y, d.ObjectRotation.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
  }
  // Records follow the order of the default objects, building first and road second.
  const PlacedObjectData& removed = (*text->MovableBuildings)[1];
  EXPECT_EQ(removed.CustomName, "Road004");
  EXPECT_EQ(removed.IsExist, "N");

  kiosk->GetComponent<MiboGround>()->SetFamilyGround(false);
  std::string withKiosk = *file.SaveData;  // list the kiosk's id as a family ground too
  // Edits the raw text, so it depends on the line breaks and indents the writer produces. If the
  // layout changes, find returns npos and replace throws std::out_of_range.
  withKiosk.replace(withKiosk.find("\"FamilyGroundIdxs\": [\n    7"), 30, "\"FamilyGroundIdxs\": [\n    9,\n    7");
  ASSERT_TRUE(Reload(Network::MiboTownServerData{withKiosk}));

  EditableObject* lampBack = editor->GetPlacedObject(417);
  ASSERT_NE(lampBack, nullptr);
  EXPECT_NE(lampBack, lamp) << "made again from its template";
  EXPECT_EQ(lampBack->transform()->position(), Vector3(2.25f, 0, -3.5f));
  EXPECT_TRUE(SameRotation(lampBack->transform()->rotation(), lampTurn));
  EXPECT_TRUE(lampBack->IsFirstMoveDone());
  EXPECT_FALSE(lampBack->_nowEditing());
  EXPECT_TRUE(editor->GetPlacedObject(7)->GetComponent<MiboGround>()->IsFamilyGround());
  EXPECT_FALSE(editor->GetPlacedObject(8)->GetComponent<MiboGround>()->IsFamilyGround());
  EXPECT_FALSE(editor->GetPlacedObject(9)->GetComponent<MiboGround>()->IsFamilyGround());
  EXPECT_EQ(building->transform()->position(), Vector3(12, 0, 1));
  EXPECT_TRUE(SameRotation(building->transform()->rotation(), Engine::Quaternion::Euler(0, 270, 0)));
  // The type is not in the saved record. It is set again on load from the object's name, which
  // does not contain "Road".
  EXPECT_EQ(building->PropData().Type, 2802);
  EXPECT_TRUE(Listed(building));
  EXPECT_FALSE(road->gameObject()->activeSelf());
  EXPECT_FALSE(Listed(road)) << "a removed default object stays out of the editor";
  // The lamp, the two plots, the kiosk and the building; the removed road is not counted.
  EXPECT_EQ(editor->EditableObjects().size(), 5u);
}

// A longer name is matched by its start, so "Road001_corner" gets the Road001 template. Names that
// are too short or of an unknown kind, such as "Road00" and "Road007", keep the path they had.
TEST_F(MiboTownEditorSaveTest, DefaultRoadPiecesGetTheTemplateOfTheirKind) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"Road004", "Basic/2804_Roads/Road004"}, {"Road001_corner", "Basic/2804_Roads/Road001"},
               {"Road006", "Basic/2804_Roads/Road006"}, {"Road007", "Old/Path"},
               {"Road", "Old/Path"},                    {"Road00", "Old/Path"},
               {"", "Old/Path"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditableObject* piece = Make(c.name, {});
    // A recognisable old path is set first, so an untouched piece can be told from one whose path
    // was cleared.
    piece->PropData().BlueprintPath = "Old/Path";
    UpdateDefaultRoad::SetDefaultRoad(*piece);
    EXPECT_EQ(piece->PropData().BlueprintPath, c.path);
  }
  // The same rule seen through a real load: the text has no record for the road, yet its type,
  // solidity and template are still filled in.
  editor->LoadPlacedObjects(Network::MiboTownServerData{R"({"PlacedObjects": []})"});
  EXPECT_EQ(road->PropData().Type, 2804);
  EXPECT_TRUE(road->PropData().IsSolid);
  EXPECT_EQ(road->PropData().BlueprintPath, "Basic/2804_Roads/Road004");
}

TEST_F(MiboTownEditorSaveTest, ATextThatDoesNotParseKeepsTheDefaultObjectsAndSaysSo) {
  // Hides the building first, so that finding it active later proves the failed load switched it
  // on again.
  editor->LoadPlacedObjects(Network::MiboTownServerData{
      R"({"MovableBuildings": [{"CustomName": "Building01", "IsExist": "N"}]})"});
  ASSERT_FALSE(building->gameObject()->activeSelf());
  // Three ways to fail: text that breaks off, valid JSON that is not an object at the top, and a
  // field of the wrong type.
  for (const char* text : {"{\"PlacedObjects\": [", "[]", R"({"PlacedObjects": [{"PlacedID": "x"}]})"}) {
    SCOPED_TRACE(text);
    // A fresh capture per text, so an error logged for an earlier one cannot satisfy the check.
    Engine::LogCapture log;
    EXPECT_FALSE(Reload(Network::MiboTownServerData{text}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "does not parse"));
    EXPECT_TRUE(building->gameObject()->activeSelf());
    EXPECT_TRUE(road->gameObject()->activeSelf());
    EXPECT_TRUE(Listed(building) && Listed(road)) << "or the next save would write them as removed";
  }
}

TEST_F(MiboTownEditorSaveTest, LoadingTwiceLeavesNoDuplicates) {
  const std::string text = R"({"PlacedObjects": [{"PropData": {"Type": 2803, "BlueprintPath": "Test/Lamp"},
                                                  "PlacedID": 3},
                                                 {"PropData": {"Type": 2803, "BlueprintPath": "Gone/Template"},
                                                  "PlacedID": 4}]})";
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_TRUE(Reload(Network::MiboTownServerData{text}));
    // Lets a frame pass so that objects handed to Destroy by the reload are gone before the scene
    // is counted.
    engine.Frames(1);
    EXPECT_EQ(editor->EditableObjects().size(), 3u) << "one lamp and the two default objects";
    // Counts the scene and not the editor's list, so a leftover object that had merely been
    // unlisted would still be found.
    EXPECT_EQ(Engine::FindObjectsOfType<EditableObject>().size(), 3u) << "the template that no longer loads is skipped";
  }
}

TEST_F(MiboTownEditorSaveTest, SavingWithoutAnUploadOperationWarnsAndStillEndsTheSession) {
  int finished = 0;
  editor->OnFinishEditorEvent.Add([&finished] { ++finished; });
  Engine::LogCapture log;
  editor->Save();
  // The session ends before the upload is attempted, so the event fires even though there is
  // nowhere to send the save.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "UploadTownSaveDataDelegate is null"));
  auto result = editor->SaveAndUploadAsync();
  // No frame is run here: without a delegate the task returns before its first wait.
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_FALSE(result.Result());
}

TEST_F(MiboTownEditorSaveTest, TheThumbnailIsTheCamerasTargetInRgbOrNoneWithoutACamera) {
  std::shared_ptr<Engine::Texture2D> sent;
  // A null thumbnail looks the same as a delegate that was not called, so the calls are counted as
  // well.
  int calls = 0;
  editor->SetUploadTownSaveDataDelegate(
      [&](Network::MiboTownServerData, std::shared_ptr<Engine::Texture2D> thumbnail) -> Engine::Task<bool> {
        sent = std::move(thumbnail);
        ++calls;
        co_return true;
      });
  auto none = editor->SaveAndUploadAsync();
  ASSERT_TRUE(engine.FramesUntil([&] { return none.IsCompleted(); }));
  EXPECT_TRUE(none.Result());
  EXPECT_EQ(sent, nullptr);

  auto* camera = Engine::GameObject::Create("ThumbnailCamera")->AddComponent<Engine::Camera>();
  // Width and height differ, so swapping them would be noticed.
  camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(64, 32, 24));
  editor->thumbnailCamera = camera;
  auto with = editor->SaveAndUploadAsync();
  ASSERT_TRUE(engine.FramesUntil([&] { return with.IsCompleted(); }));
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->width(), 64);
  EXPECT_EQ(sent->height(), 32);
  EXPECT_EQ(sent->format(), Engine::TextureFormat::RGB24);
  EXPECT_EQ(calls, 2);
}

TEST_F(MiboTownEditorSaveTest, SavingAnnouncesNewPlotsOnceWithTheGuidesEventTalk) {
  EditableObject* plot = Place(kPlot, Town::Ground, Vector3(20, 0, 0), 7);
  Place(kPlot, Town::Ground, Vector3(30, 0, 0), 8);
  // Plot 8 is not marked as new, so the announcement has to come from plot 7 alone.
  plot->GetComponent<MiboGround>()->SetIsNew(true);
  const std::string talk = "Nimbi_02007";
  // The first save announces the plot and clears its mark; the second must then stay silent. No
  // delegate is set, so both saves also log the missing-delegate warning, which is why the check
  // looks for the talk's name.
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    Engine::LogCapture log;
    editor->Save();
    // The talk's lines are not in this build, so the player says which talk it was asked for.
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, talk), save == 0) << "only a plot not yet announced";
    EXPECT_FALSE(plot->GetComponent<MiboGround>()->IsNew());
  }
}

}  // namespace
}  // namespace Plimora::Testing
