/*
 * Places signs through the town editor, as loading a town file does, and checks them twice: by the
 * text on their labels and by the pixels a camera sees. The fixture registers the sign props and
 * loads the town bundle before each test. Placing a sign includes one frame, since the model reads
 * its stored text in Start and not at creation.
 */
#include "plimora/education/RoadSignPropBlueprints.h"

#include <gtest/gtest.h>

#include "engine/render/DrawingTest.h"
#include "engine/render/TextMesh.h"
#include "engine/text/TextSettings.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadSignLayout.h"
#include "plimora/education/ThingRoadSignModel.h"
#include "plimora/world/RoadSignInteraction.h"

namespace Plimora::Testing {
namespace {

class RoadSignPropBlueprintsTest : public ClassMissionTest {
 protected:
  // The town bundle as it ships, which names the sign props.
  void SetUp() override {
    ClassMissionTest::SetUp();
    // A failed assertion in the base SetUp merely returns from that function, so it has to be
    // asked about here before the fixture is used.
    if (HasFatalFailure()) return;
    RoadSignPropBlueprints::Register();  // again: the fixture's engine reset dropped the start's
    townBundle = UI::Testing::LoadTownBundle();
    ASSERT_NE(townBundle, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a SetUp that stopped early, when there may be no bundle yet.
    if (townBundle) townBundle->Unload(true);
    ClassMissionTest::TearDown();
  }
  // The sign as a town file places it: made by the editor, its stored text given after.
  RoadSignModel* Place(int signType, const std::vector<std::string>& lines, Engine::Vector3 at = {}) {
    MiboTownPropClientData data;
    data.BlueprintPath = std::string(RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(signType));
    EditableObject* prop = editor->InstantiatePropObject(data, at, {}, Engine::Vector3::one(), 500 + signType,
                                                         RoadSignJsonData::ToJson({lines, {}}));
    if (!prop) return nullptr;
    // The model draws in this frame; before it the labels are still empty.
    engine.Frames(1);
    return prop->GetComponent<RoadSignModel>();
  }
  static std::vector<std::string> Drawn(const RoadSignModel& sign) {
    std::vector<std::string> lines;
    for (const auto& label : sign._texts) lines.push_back(label->text());
    return lines;
  }

  std::shared_ptr<Engine::AssetBundle> townBundle;
};

TEST_F(RoadSignPropBlueprintsTest, EverySignPlacedFromATownFileDrawsItsStoredLines) {
  const int types[] = {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 24};
  for (const int type : types) {
    SCOPED_TRACE(type);
    const RoadSignLayout layout = RoadSignLayout::Of(type);
    std::vector<std::string> lines = {"새싹로", "12", "가로등"};
    // Cut to the number of areas, as Drawn gives one text per label: a sign with two areas keeps
    // "새싹로" and "12".
    lines.resize(layout.areas.size());
    RoadSignModel* sign = Place(type, lines);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(Drawn(*sign), lines);
    EXPECT_EQ(sign->_singleLineLimit[0], layout.areas[0].limit);
    EXPECT_NE(sign->GetComponentInChildren<RoadSignInteraction>(), nullptr);
    auto* thing = dynamic_cast<ThingRoadSignModel*>(sign);
    // Checks both directions: the object-address sign has the special model and no other type
    // does.
    EXPECT_EQ(thing != nullptr, type == RoadNameAddressVerifier::RNS_InpErr_Target_FCL_ObjectAddress);
    if (thing) {
      EXPECT_EQ(thing->_bottomText->text(), "112, 119 신고시 내위치는\n새싹로 12\n가로등 입니다.");
    }
  }
  // Nine characters on a label that holds eight: eight stay on the first line and one goes to the
  // second.
  RoadSignModel* longName = Place(21, {"가나다라마바사아자", "1", "9"});
  ASSERT_NE(longName, nullptr);
  EXPECT_EQ(longName->_texts[0]->text(), "가나다라마바사아\n자") << "broken once at the road name's limit";
}

// What a camera in front of the sign sees: white letters on the plate where lines are stored, none
// on an empty sign.
TEST_F(RoadSignPropBlueprintsTest, TheStoredLinesArePaintedOnThePlate) {
  PLIMORA_REQUIRE_GRAPHICS();
  Engine::TextSettings::SetUseFont(true);
  constexpr int kSize = 128;
  constexpr int kLayer = 13;
  auto target = std::make_shared<Engine::RenderTexture>(kSize, kSize, 24);
  // The camera draws layer 13 alone, so other objects of the scene stay out of the count.
  Engine::TestCamera(target, Engine::Color::black(), 1 << kLayer);
  const RoadSignLayout layout = RoadSignLayout::Of(RoadNameAddressVerifier::RNS_InpErr_Target_RNS_Start);
  const float plateHalfHeight = layout.plate.y * RoadSignPropBlueprints::kUnitsPerPixel / 2;
  // The plate's centre at the view's centre.
  const Engine::Vector3 at{0, -(RoadSignPropBlueprints::kPlateBottom + plateHalfHeight), 0};

  struct Letters {
    // Start values beyond either edge, so that the first pixel found replaces both.
    int count = 0, top = kSize, bottom = -1;
  };
  auto shoot = [&](const std::vector<std::string>& lines) {
    RoadSignModel* sign = Place(RoadNameAddressVerifier::RNS_InpErr_Target_RNS_Start, lines, at);
    // An expectation with an early return, because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    EXPECT_NE(sign, nullptr);
    Letters letters;
    if (!sign) return letters;
    // The parts exist only once the sign is placed, so they change layer here, inactive ones
    // included, and the next frame paints them.
    for (Engine::Transform* part : sign->GetComponentsInChildren<Engine::Transform>(true)) part->gameObject()->SetLayer(kLayer);
    engine.Frames(1);
    const Engine::Texture2D shot = Engine::ReadBack(*target);
    // A pixel counts as a letter when all three channels exceed 200. The plate's strongest
    // channel, 0.55, is about 140 at full brightness, so its blue does not count, nor does the
    // black background.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (const Engine::Color32 c(shot.GetPixel(x, y)); c.r > 200 && c.g > 200 && c.b > 200) {
          ++letters.count;
          letters.top = std::min(letters.top, y);
          letters.bottom = std::max(letters.bottom, y);
        }
    // The sign is removed, with a frame for it to go, or its letters would still be in the next
    // picture.
    editor->DestroyPropObject(sign->GetComponent<EditableObject>());
    engine.Frames(1);
    return letters;
  };

  // Also shows that neither plate nor post passes the brightness test, which the counts below
  // depend on.
  EXPECT_EQ(shoot({"", "", ""}).count, 0) << "an empty sign shows only its plate";
  const Letters written = shoot({"새싹로", "1", "9"});
  ASSERT_GT(written.count, 20) << "no letters painted";
  const float platePixels = plateHalfHeight * kSize;  // the view is two units tall
  EXPECT_GE(written.top, kSize / 2 - platePixels - 1) << "the letters stay on the plate";
  EXPECT_LE(written.bottom, kSize / 2 + platePixels + 1);
  // Same name without its numbers: fewer bright pixels mean that the numbers added some of their
  // own.
  const Letters nameOnly = shoot({"새싹로", "", ""});
  EXPECT_LT(nameOnly.count, written.count) << "the numbers are painted too";
}

}  // namespace
}  // namespace Plimora::Testing
