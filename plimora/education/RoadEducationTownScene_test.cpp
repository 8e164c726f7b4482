/*
 * Exercises the education town inside the town editor against the dev backend: loading the town
 * file, matching mission start points with the backend's list, and saving with upload. The play
 * mode, held in static state, decides what happens in each of them, so the tests set it before
 * they start a town or call a static method. A town's end clears that state, and whatever a later
 * step needs has to be set again. Results are read from the editor's objects, the file in the data
 * folder, the log and the requests the backend recorded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "plimora/editing/MiboTownCatalogueTesting.h"
#include "plimora/education/ClassMissionTesting.h"

namespace Plimora::Testing {
namespace {

using Mode = RoadEducationTown::PlayModes;
constexpr std::int32_t kLampId = 417;

// The education town in the town editor's scene: the signed-in developer's town on the dev backend,
// the catalogue's lamp to place, and the town file in the persistent data folder.
class RoadEducationTownSceneTest : public ClassMissionTest {
 protected:
  void SetUp() override {
    ClassMissionTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function only, so without this check
    // the lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    // Each test starts its own town.
    Engine::Destroy(EducationTown()->gameObject());
    engine.Frames(1);
    ASSERT_NO_FATAL_FAILURE(ServeTestCatalogue(catalogue.path()));
    town = CreateBackendTown();
    ASSERT_GT(town, 0);
    RoadEducationTown::SetTownSeqNo(town);
  }

  static MiboTownPropClientData Lamp() {
    MiboTownPropClientData data;
    data.BlueprintPath = kLamp;
    data.Type = static_cast<std::int32_t>(TownItemCategoryCodes::Prop);
    return data;
  }
  // A town of the developer on the backend, its number.
  int CreateBackendTown() {
    EXPECT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateEducationTown(
        "새 교육타운", Network::MiboTownServerData{}, nullptr)));
    auto list = Await(Network::MiboNetworkManager::Instance().EducationTownListByPage(1, 1000, true));
    // The last entry of the page is taken as the town just created. An absent or empty list gives
    // 0, which SetUp rejects with ASSERT_GT.
    return list && !list->classRoomList.empty() ? list->classRoomList.back().educationTownSeqNo : 0;
  }
  // The town file holding the lamp, the editor emptied again.
  Network::MiboTownServerData WriteTownWithLamp() {
    editor->InstantiatePropObject(Lamp(),
                                  {2, 0, 3}, Engine::Vector3::zero(), Engine::Vector3::one(), kLampId, "");
    Network::MiboTownServerData data = editor->GetSaveData();
    // Emptying the editor after the data is taken means that a lamp found later can only have come
    // from the file.
    editor->ClearObjectsWithoutDefaultObjects();
    engine.Frames(1);
    EXPECT_TRUE(Engine::DataFolder(Engine::Application::persistentDataPath())
                    .WriteFile("RoadEducation.town", Engine::Json::ToJson(data))
                    .ok());
    return data;
  }
  RoadEducationTown* StartTown() {
    auto* educationTown = GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
    // One frame lets the town wake and start; loading may go on after it, so callers that need the
    // finished load wait further.
    engine.Frames(1);
    return educationTown;
  }
  static std::string TownFileText() {
    auto text = Engine::DataFolder(Engine::Application::persistentDataPath()).ReadFile("RoadEducation.town");
    return text ? *text : std::string("<none>");
  }
  std::size_t TownSaves() const { return backend.Requests("ClassRoom/SetEducationTown").size(); }

  Engine::TestTempFolder catalogue;
  int town = 0;
};

TEST_F(RoadEducationTownSceneTest, TheTownFileLoadsOnlyInAModeAndAClassGetsItsManager) {
  const struct {
    Mode mode;
    bool manager;
  } cases[] = {{Mode::None, false}, {Mode::Decorate, false}, {Mode::Class, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    WriteTownWithLamp();
    // Set again on each pass, because the end of the previous pass's town has put the number back
    // to 0.
    RoadEducationTown::SetTownSeqNo(town);
    RoadEducationTown::SetPlayMode(c.mode);
    // A new capture for each pass, so the load message of an earlier town cannot end this pass's
    // wait.
    Engine::LogCapture log;
    RoadEducationTown* educationTown = StartTown();
    EXPECT_EQ(RoadEducationTown::Instance(), educationTown);
    if (c.mode == Mode::None) {
      EXPECT_EQ(editor->GetPlacedObject(kLampId), nullptr) << "no mode: the town stays empty";
    } else {
      // Loading in a mode waits for replies; this message carries the town number, and the lamp is
      // looked for only once it has appeared.
      ASSERT_TRUE(FramesUntilReply([&] { return log.Contains(Engine::LogType::Log, "타운 시퀀스 : "); }));
      EXPECT_NE(editor->GetPlacedObject(kLampId), nullptr);
      EXPECT_TRUE(log.Contains(Engine::LogType::Log, "타운 시퀀스 : " + std::to_string(town)));
    }
    EXPECT_EQ(educationTown->ClassMissionManager() != nullptr, c.manager);
    // Checked both through the getter and as a component, so the manager has to sit on the town's
    // own game object.
    EXPECT_EQ(educationTown->GetComponent<ClassMissionManager>() != nullptr, c.manager);
    Engine::Destroy(educationTown->gameObject());
    engine.Frames(1);
    EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::None) << "the town's end resets the state";
  }
}

TEST_F(RoadEducationTownSceneTest, AMissingFileLoadsAnEmptyTownAndABrokenOnePlacesNothing) {
  RoadEducationTown::SetPlayMode(Mode::Decorate);
  Engine::Destroy(StartTown()->gameObject());
  engine.Frames(1);
  ASSERT_TRUE(editor->LoadedTownData().has_value());
  // Data present but without SaveData means an empty town was loaded, which differs from no load
  // at all, where LoadedTownData itself would be empty.
  EXPECT_FALSE(editor->LoadedTownData()->SaveData.has_value());

  // The text breaks off after the key, so it cannot be parsed as JSON.
  ASSERT_TRUE(Engine::DataFolder(Engine::Application::persistentDataPath())
                  .WriteFile("RoadEducation.town", "{\"SaveData\": ")
                  .ok());
  // Destroying the first town reset the mode to None, and in that mode the broken file would never
  // be read.
  RoadEducationTown::SetPlayMode(Mode::Decorate);
  Engine::LogCapture log;
  StartTown();
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "RoadEducation.town"));
  EXPECT_EQ(editor->GetPlacedObject(kLampId), nullptr);
}

// Start points against the backend's list: linked and flagged alike keeps the link, a difference
// unlinks with the flag "N", a second point of one mission and an unknown mission are reset, and a
// mission no point refers to is removed on the backend.
TEST_F(RoadEducationTownSceneTest, DecoratingBringsStartPointsAndTheBackendsMissionsIntoAgreement) {
  const int linkedBoth = DefineMission("둘다연결");
  const int linkedHere = DefineMission("여기만연결");
  const int linkedThere = DefineMission("저기만연결");
  const int orphan = DefineMission("고아");
  // Just these two missions are flagged on the backend as having an end point; linkedHere and
  // orphan stay unflagged.
  for (int id : {linkedBoth, linkedThere})
    ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SetEducationMissionEndPoint(town, id, true)));
  // The third argument, 11, names the end point made on the next line, which points back to 1.
  // Linked here and flagged there: the pair agrees and is kept.
  StartClassMissionObject* keeps = StartPoint(1, linkedBoth, 11);
  EndPoint(11, 1);
  // Linked here through end point 12 but not flagged on the backend, so the link has to go.
  StartClassMissionObject* unlinksHere = StartPoint(2, linkedHere, 12);
  EndPoint(12, 2);
  // The opposite difference: flagged on the backend, with no end point here.
  StartClassMissionObject* unlinksThere = StartPoint(3, linkedThere);
  StartClassMissionObject* second = StartPoint(4, linkedBoth);
  StartClassMissionObject* unknown = StartPoint(5, 9999);
  engine.Frames(1);
  // Drops the requests made while setting up, so the flags and removals counted below come from
  // the synchronisation alone.
  backend.ClearRecorded();
  RoadEducationTown::SetPlayMode(Mode::Decorate);

  Engine::LogCapture log;
  EXPECT_TRUE(Await(RoadEducationTown::SyncClassMissionBeforeLoadOrSave()));

  EXPECT_TRUE(keeps->IsConnected());
  EXPECT_EQ(keeps->MissionID(), linkedBoth);
  EXPECT_FALSE(unlinksHere->IsConnected());
  // Unlinking takes away the end point but keeps the mission number; only a duplicate or unknown
  // mission falls back to 0.
  EXPECT_EQ(unlinksHere->MissionID(), linkedHere);
  EXPECT_FALSE(unlinksThere->IsConnected());
  EXPECT_EQ(second->MissionID(), 0) << "the first point of a mission takes its pair";
  EXPECT_EQ(unknown->MissionID(), 0);
  // The whole list is compared, so it also shows that no flag was sent for linkedBoth, the pair
  // already in agreement.
  EXPECT_EQ(EndPointFlags(), (std::vector<std::string>{std::to_string(linkedHere) + "N", std::to_string(linkedThere) + "N"}));
  const auto removed = backend.Requests("ClassRoom/RemoveEducationMission");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].Field("educationMissionSeqNo"), std::to_string(orphan));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "미션 목록에 없는 미션 (초기화) - 미션 ID  : 9999"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "미션 목록에 없는 미션 (삭제) - 미션 ID : " + std::to_string(orphan)));

  // Outside decorate mode nothing is asked.
  backend.ClearRecorded();
  // Outside decorate mode the result is still true: there was nothing to bring into agreement,
  // which is not a failure. Only the absence of a list request tells the two apart.
  RoadEducationTown::SetPlayMode(Mode::Class);
  EXPECT_TRUE(Await(RoadEducationTown::SyncClassMissionBeforeLoadOrSave()));
  EXPECT_TRUE(backend.Requests("ClassRoom/GetEducationMission").empty());
}

TEST_F(RoadEducationTownSceneTest, OnlyADecoratedTownIsSavedAndAFailedMissionListSavesNothing) {
  const struct {
    Mode mode;
    bool missionListFails;
  } cases[] = {{Mode::None, false}, {Mode::Class, false}, {Mode::Decorate, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    RoadEducationTown::SetPlayMode(c.mode);
    // Decorate mode alone would let the save go ahead, so this case fails solely through the
    // scripted error 500. That no file exists afterwards shows the missions are synchronised
    // before anything is written.
    if (c.missionListFails) backend.Script("ClassRoom/GetEducationMission", Reply::HttpError(500, 500, "down"));
    EXPECT_FALSE(Await(RoadEducationTown::SaveTown(editor->GetSaveData(), nullptr)));
    EXPECT_EQ(TownFileText(), "<none>");
    EXPECT_EQ(TownSaves(), 0u);
  }
}

TEST_F(RoadEducationTownSceneTest, TheEditorsSaveWritesTheFileAndUploadsTheTownWithItsPicture) {
  RoadEducationTown::SetPlayMode(Mode::Decorate);
  StartTown();
  // target() gives null unless the delegate holds a plain function pointer of exactly this type,
  // so a lambda wrapped around SaveTown would not pass.
  EXPECT_NE(editor->_uploadTownSaveDataDelegate.target<decltype(&RoadEducationTown::SaveTown)>(), nullptr)
      << "the education town is the editor's upload";
  editor->InstantiatePropObject(Lamp(), {2, 0, 3},
                                Engine::Vector3::zero(), Engine::Vector3::one(), kLampId, "");
  // What the thumbnail camera sees: a red box and a blue one on the grey ground.
  PLIMORA_REQUIRE_GRAPHICS();
  Engine::Camera* camera = Engine::TestCamera(std::make_shared<Engine::RenderTexture>(64, 48, 24),
                                              Engine::Color(0.5f, 0.5f, 0.5f, 1), ~0);
  // The boxes are 0.4 wide at x = -0.5 and 0.5, so they cover -0.7 to -0.3 and 0.3 to 0.7 and
  // leave background visible between them.
  for (const auto& [x, color] : {std::pair{-0.5f, Engine::Color::red()}, std::pair{0.5f, Engine::Color::blue()}}) {
    GameObject* box = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    box->transform()->SetPosition({x, 0, 0});
    box->transform()->SetLocalScale(Engine::Vector3(0.4f, 0.4f, 0.4f));
    // An unlit shader keeps each box in one flat colour, independent of any light in the scene.
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
    material->SetColor(color);
    box->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  }
  camera->Render();
  editor->thumbnailCamera = camera;

  // Taken before the save, so the comparison with the file also shows that synchronising left the
  // town's data unchanged.
  const Network::MiboTownServerData saved = editor->GetSaveData();
  EXPECT_TRUE(Await(editor->SaveAndUploadAsync()));
  EXPECT_EQ(TownFileText(), Engine::Json::ToJson(saved));
  const auto upload = backend.LastRequest("ClassRoom/SetEducationTown");
  ASSERT_TRUE(upload.has_value());
  EXPECT_EQ(upload->Field("educationTownSeqNo"), std::to_string(town));
  const Dev::FilePart* file = upload->File("educationTownFile");
  const Dev::FilePart* picture = upload->File("educationTownImageFile");
  ASSERT_NE(file, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(file->filename, "educationtown.edutown");
  // The uploaded bytes must equal the file on disk, so the backend and the device hold the same
  // town.
  EXPECT_EQ(file->bytes, TownFileText());
  EXPECT_EQ(picture->filename, "educationtown.png");

  // The 1 by 1 size is a placeholder: LoadImage resizes the texture to the decoded picture, hence
  // the width of 64 from the camera's target.
  Engine::Texture2D png(1, 1);
  ASSERT_TRUE(png.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(picture->bytes.data()), picture->bytes.size())));
  EXPECT_EQ(png.width(), 64);
  std::set<std::uint32_t> colours;
  for (const Engine::Color32& p : png.GetPixels32()) colours.insert(p.r << 16 | p.g << 8 | p.b);
  // Grey, red and blue make three different packed values; a blank picture would give one.
  EXPECT_GE(colours.size(), 3u) << "the town as drawn: ground and both boxes";
}

}  // namespace
}  // namespace Plimora::Testing
