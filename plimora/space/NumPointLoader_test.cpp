/*
 * Loads small CSV texts through NumPointLoader::Load and checks the markers, the root they hang
 * under, the box collider and the report to the load. Each case writes its text into the fixture's
 * temporary folder, loads it with a fresh loader object and then reads the loader's public fields.
 * Positions are compared with a tolerance because scaling and centring are float arithmetic.
 */
#include "plimora/space/NumPointLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/ModelData.h"
#include "plimora/space/NumPointController.h"
#include "plimora/space/SpaceTesting.h"
#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {
namespace {

using Engine::Vector3;

class NumPointLoaderTest : public Testing::SpaceTest {
 protected:
  // The loader stands at world (-3, 1, 4) through an offset parent, so a set centred on the world
  // origin or on the parent fails the centre check.
  NumPointLoader* Loader() {
    Engine::GameObject* parent = Engine::GameObject::Create("Layer");
    parent->transform()->SetPosition(Vector3(-3, 1, 0));
    Engine::GameObject* object = Engine::GameObject::Create("Points", parent->transform());
    object->transform()->SetLocalPosition(Vector3(0, 0, 4));
    return object->AddComponent<NumPointLoader>();
  }
  // Each call names the same file, so load one text before asking for the next. The stem "points"
  // is also the root name the tests expect.
  std::string Points(const std::string& text) {
    const std::filesystem::path file = folder.path() / "points.csv";
    WriteFile(file, text);
    return file.string();
  }
  // The last colour, blue, is the one expected on the label texts.
  static std::shared_ptr<NumPointData> Data(float scale) {
    return std::make_shared<NumPointData>(false, true, scale, Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1));
  }
};

TEST_F(NumPointLoaderTest, RowsOfFourValuesBecomeLabelledMarkersCentredOnTheLoader) {
  // Sizes are the spread of the marker positions plus one unit for the marker itself: 1 to 4 spans
  // 3, giving 4. A single marker spans 0, giving 1, and the scale of 0.01 in the last case leaves
  // that 1 alone because it applies to positions.
  struct Case {
    const char* name;
    std::string text;
    float scale;
    std::vector<std::string> labels;
    Vector3 size;
  } cases[] = {
      {"two rows", "A,1,2,3\nB,4,5,6", 1, {"A", "B"}, {4, 4, 4}},
      {"one row without a line break", "A,1,2,3", 1, {"A"}, {1, 1, 1}},
      {"rows of three or five values are skipped", "A,1,2\nB,100,200,300\nC,1,2,3,4\n", 0.01f, {"B"}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumPointLoader* loader = Loader();
    const Vector3 where = loader->transform()->position();
    ASSERT_TRUE(loader->Load(Points(c.text), Data(c.scale)).ok());
    ASSERT_EQ(loader->pointObjects.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      Engine::GameObject* marker = loader->pointObjects[i].get();
      EXPECT_EQ(marker->name(), c.labels[i]);
      EXPECT_EQ(marker->GetComponent<NumPointController>()->NumberText->text(), c.labels[i]);
      EXPECT_EQ(marker->GetComponent<NumPointController>()->NumberText->color(), Engine::Color(0, 0, 1, 1));
    }
    EXPECT_EQ(loader->rootObject->name(), "points");
    EXPECT_EQ(loader->rootObject->transform()->parent(), loader->transform());
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    // These bounds are in world space and compared with the loader's world position, while the
    // collider's centre below is local and so has to be near zero.
    const Engine::Bounds bounds = *UtilHierarchy::GetParentBounds(*loader->rootObject);
    EXPECT_NEAR((bounds.center - where).magnitude(), 0, 1e-4f);
    auto* box = loader->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->center().magnitude(), 0, 1e-5f);
    EXPECT_NEAR((box->size() - c.size).magnitude(), 0, 1e-4f);
  }
}

TEST_F(NumPointLoaderTest, MarkersTakeTheirPositionsTimesTheScaleBeforeCentring) {
  NumPointLoader* loader = Loader();
  ASSERT_TRUE(loader->Load(Points("A,100,200,300\nB,300,200,100"), Data(0.01f)).ok());
  const Vector3 a = loader->pointObjects[0]->transform()->localPosition();
  const Vector3 b = loader->pointObjects[1]->transform()->localPosition();
  // Scaled by 0.01, A is (1, 2, 3) and B is (3, 2, 1). Centring moves both by the same amount, so
  // their difference stays (2, 0, -2).
  EXPECT_NEAR((b - a - Vector3(2, 0, -2)).magnitude(), 0, 1e-4f);
}

TEST_F(NumPointLoaderTest, AFailedSetIsReportedToTheLoad) {
  // The first text has a position that is not a number; the second has no four-value row, which
  // leaves nothing to measure.
  const char* texts[] = {"A,x,2,3", "B,1,2\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    int progress = 0;
    auto context = std::make_shared<LoadContext>("", "", "", nullptr, LoadType::VR, std::nullopt, nullptr,
                                                 [&](LoadContext&) { ++progress; }, nullptr);
    // Load reports one item back, so one has to be pending first, as NumPointStructure::LoadAction
    // arranges. The failed load must still bring the count back to 0.
    context->AddPending();
    NumPointLoader* loader = Loader();
    loader->loadContext = context;
    Engine::LogCapture log;
    EXPECT_FALSE(loader->Load(Points(text), Data(1)).ok());
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(context->progressCount, 0);
  }
}

}  // namespace
}  // namespace ZARARezaz
