/*
 * Loads the education town through its registered builder with the default bundle, then checks the
 * result twice: by the objects and components it holds, and by a rendered picture. Both tests
 * begin from the same freshly loaded scene.
 */
#include "plimora/education/RoadEducationTownScene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextMesh.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora::Testing {
namespace {

// The education town as the shipped client builds it: the registered builder and the shipped layout.
class RoadEducationTownSceneBuilderTest : public MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    // The layout lives in the default bundle, which therefore has to be loaded before the scene
    // is.
    UI::Testing::LoadDefaultBundle();
    RoadEducationTownScene::Register();
    Engine::SceneManager::LoadScene(RoadEducationTownScene::kSceneName);
    // Frames must pass for the scene to load and the town to start, since the upload delegate
    // checked below is set by the running town.
    engine.Frames(2);
  }
  // A member, so it already captures when SetUp builds the scene; errors from the build are what
  // the first test looks for.
  Engine::LogCapture log;
};

TEST_F(RoadEducationTownSceneBuilderTest, TheTownHasItsRootRoadsSignsAndSpawnPoints) {
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene")) << "the layout ships and parses";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout")) << "every blueprint of the layout exists";
  RoadEducationTown* town = RoadEducationTown::Instance();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->bgmSoundPath, RoadEducationTownScene::kMusic);
  const MiboTownEditor* editor = MiboTownEditor::Instance();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->EditUI(), nullptr) << "the decorate panel of the town's editor";
  ASSERT_TRUE(editor->_uploadTownSaveDataDelegate) << "the town is the editor's upload";

  std::map<std::string, std::string> defaults;
  // Keyed by object name, so objects sharing a name count once and the 30 below means 30 different
  // names.
  for (const auto& object : editor->DefaultObjects()) defaults[object->gameObject()->name()] = object->_data->BlueprintPath;
  EXPECT_EQ(defaults["Road001"], "Basic/2804_Roads/Road001");
  EXPECT_GE(defaults.size(), 30u) << "the crossing roads and the buildings are the editor's default objects";

  std::set<std::string> signs;
  // Labels are gathered from the whole scene, so a sign passes wherever it stands and whatever
  // object carries it.
  for (Engine::TextMesh* label : LiveObjectsOfType<Engine::TextMesh>()) signs.insert(label->text());
  for (const char* text : {"도로교육타운", "어린이 보호구역", "횡단보도", "미션 1: 횡단보도 건너기"})
    EXPECT_TRUE(signs.count(text)) << text;
  for (const char* name : {"SpawnSetting", "TeacherSpawn"}) {
    Engine::GameObject* spawn = Engine::GameObject::Find(name);
    ASSERT_NE(spawn, nullptr) << name;
    EXPECT_NE(spawn->GetComponent<SpawnSetting>(), nullptr) << name;
  }
}

TEST_F(RoadEducationTownSceneBuilderTest, APictureOfTheTownShowsThePlaceNotOneColour) {
  PLIMORA_REQUIRE_GRAPHICS();
  auto target = std::make_shared<Engine::RenderTexture>(160, 90, 24);
  auto* camera = Engine::GameObject::Create("Overview")->AddComponent<Engine::Camera>();
  camera->SetTargetTexture(target);
  // The camera looks down on the origin from about 44 units away, wide of any single sign or
  // building.
  camera->transform()->SetPosition({-20, 25, -30});
  camera->transform()->LookAt({0, 0, 0});
  camera->Render();
  const Engine::Texture2D shot = Engine::ReadBack(*target);
  std::map<std::uint32_t, int> counts;
  // Packs red, green and blue into one number and drops alpha: (255, 128, 0) becomes 0xFF8000.
  for (const Engine::Color32& p : shot.GetPixels32()) ++counts[p.r << 16 | p.g << 8 | p.b];
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  // The picture has 160 * 90 = 14400 pixels, so the commonest colour must stay below 8640.
  EXPECT_LT(most, 160 * 90 * 6 / 10) << "no colour covers more than 60 % of the picture";
  EXPECT_GE(counts.size(), 4u);
}

}  // namespace
}  // namespace Plimora::Testing
