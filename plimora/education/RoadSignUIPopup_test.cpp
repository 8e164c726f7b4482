#include "plimora/education/RoadSignUIPopup.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetPath.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class RoadSignUIPopupTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    EducationBlueprints::Register();
    UISceneTest::SetUp();
    Load("RoadEducationTown");
  }
};

// Every sign the verifier knows ships the popup its interaction asks for, with one field per line
// of the sign's layout.
TEST_F(RoadSignUIPopupTest, EverySignBlueprintHasItsPopupWithALineForEachOfItsParts) {
  const std::pair<int, std::size_t> signs[] = {{1, 2},  {2, 2},  {3, 2},  {4, 2},  {11, 2}, {12, 3},
                                               {13, 2}, {21, 3}, {22, 3}, {23, 3}, {24, 3}};
  for (const auto& [type, lines] : signs) {
    const std::string name =
        std::string(Engine::AssetPath::Stem(RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(type))) + "_UIPopup";
    SCOPED_TRACE(name);
    auto* popup = dynamic_cast<RoadSignUIPopup*>(ui().RequestGetPopup(name));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_lines.size(), lines);
    popup->Initialize(true, R"({"RoadSign":["새싹로","12","가로등","넘침"],"ClassMission":{"classMissionId":4}})");
    EXPECT_EQ(popup->_lines[0]->text(), "새싹로");
    std::string expected = R"({"RoadSign":["새싹로","12")";
    if (lines == 3) expected += R"(,"가로등")";
    EXPECT_EQ(popup->GetResult(), expected + R"(],"ClassMission":null})") << "lines past the fields are dropped";
    popup->ClosePopup();
    engine.Frames(1);
  }
}

}  // namespace
}  // namespace Plimora
