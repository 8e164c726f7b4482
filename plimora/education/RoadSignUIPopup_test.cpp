/*
 * Opens real sign popups in the road education town and checks them through their input fields,
 * labels and resulting JSON. Each test goes through Open, which turns a sign type into a popup,
 * then calls Initialize to set the mode and the starting lines. Together they cover the round trip
 * through JSON, the edit and view modes, the line break at the limit, and the preview under the
 * object-address sign.
 */
#include "plimora/education/RoadSignUIPopup.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetPath.h"
#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/ThingRoadSignBottomText.h"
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
  // The popup a placed sign of that type opens, shown.
  RoadSignUIPopup* Open(int signType) {
    const std::string name =
        std::string(Engine::AssetPath::Stem(RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(signType))) +
        "_UIPopup";
    // A popup of another class comes out of the cast as null, which the tests assert on before
    // they use it.
    auto* popup = dynamic_cast<RoadSignUIPopup*>(ui().RequestGetPopup(name));
    if (!popup) return nullptr;
    popup->Show();
    engine.Frames(1);
    return popup;
  }
  // The index is not checked, and SignUI is set in the popup's Awake, so this is for a popup that
  // Open has returned and an index within the sign's areas.
  static RoadSignTextArea& Area(RoadSignUIPopup& popup, std::size_t i) { return *popup.SignUI()->_roadSignTextAreas[i]; }
  static std::string Caption(const RoadSignUIPopup& popup) {
    return popup.confirmButton->GetComponentInChildren<Engine::Text>()->text();
  }
};

// Every sign the verifier knows ships the popup its interaction asks for, drawn as the sign with an
// area for each of its lines.
TEST_F(RoadSignUIPopupTest, EverySignBlueprintHasItsSignWithAnAreaForEachLine) {
  // Each pair is a sign type and the number of areas its popup must have.
  const std::pair<int, std::size_t> signs[] = {{1, 2},  {2, 2},  {3, 2},  {4, 2},  {11, 2}, {12, 3},
                                               {13, 2}, {21, 3}, {22, 3}, {23, 3}, {24, 3}};
  for (const auto& [type, lines] : signs) {
    SCOPED_TRACE(type);
    RoadSignUIPopup* popup = Open(type);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->SignUI(), nullptr);
    ASSERT_EQ(popup->SignUI()->_roadSignTextAreas.size(), lines);
    // Four lines are one more than the largest sign here holds, so the cut shows on each type:
    // three areas keep the first three lines, two areas keep the first two. The class mission is
    // filled in to show that it does not survive the round trip.
    popup->Initialize(true, R"({"RoadSign":["새싹로","12","가로등","넘침"],"ClassMission":{"classMissionId":4}})");
    EXPECT_EQ(Area(*popup, 0).ContentText(), "새싹로");
    EXPECT_EQ(Area(*popup, 1)._decoratedText->text(), "12");
    std::string expected = R"({"RoadSign":["새싹로","12")";
    if (lines == 3) expected += R"(,"가로등")";
    EXPECT_EQ(popup->GetResult(), expected + R"(],"ClassMission":null})")
        << "lines past the areas are dropped and the class mission is written as null";
    EXPECT_TRUE(popup->SignUI()->IsRequirePass());
    popup->ClosePopup();
    engine.Frames(1);
  }
}

TEST_F(RoadSignUIPopupTest, TheViewModeShowsTheLinesWithoutLettingThemChange) {
  RoadSignUIPopup* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  const std::string content = popup->content->text();
  // Empty JSON skips FromJson, so the areas stay blank and the required check below fails. Edit
  // mode also leaves the prompt alone, which is why it was saved first.
  popup->Initialize(true, "");
  EXPECT_EQ(Caption(*popup), "저장");
  EXPECT_EQ(popup->content->text(), content);
  EXPECT_TRUE(Area(*popup, 0).InputField()->interactable());
  EXPECT_FALSE(popup->SignUI()->IsRequirePass()) << "no line typed";

  // The same popup is initialised again, so this also shows that a popup already opened for
  // editing can be switched to viewing.
  popup->Initialize(false, R"({"RoadSign":["서울로","7"]})");
  EXPECT_EQ(Caption(*popup), "확인");
  EXPECT_EQ(popup->content->text(), "");
  EXPECT_FALSE(Area(*popup, 0).InputField()->interactable());
  EXPECT_FALSE(Area(*popup, 1).InputField()->interactable());
  EXPECT_EQ(Area(*popup, 1)._decoratedText->text(), "7");
}

TEST_F(RoadSignUIPopupTest, TheSignsPictureOfALineFollowsAtTheEndOfAnEditBrokenOnceAtItsLimit) {
  RoadSignUIPopup* popup = Open(21);  // a road name of 8 characters a line
  ASSERT_NE(popup, nullptr);
  popup->Initialize(true, "");
  RoadSignTextArea& name = Area(*popup, 0);
  ASSERT_EQ(name._singleLineLimit, 8);
  Engine::TextGraphic* typed = name.InputField()->textComponent();

  // The text is exactly eight syllables. They take 24 bytes in UTF-8, so a limit counted in bytes
  // would break this line.
  ASSERT_TRUE(Engine::UIDriver::Type(name.InputField()->gameObject(), "가나다라마바사아"));
  EXPECT_EQ(name._decoratedText->text(), "") << "not while typing";
  EXPECT_TRUE(typed->enabled()) << "the field shows its own text while it is edited";
  EXPECT_FALSE(name._decoratedText->enabled());
  Engine::UIDriver::Submit();
  // The submit updates the text, but the graphics are swapped in LateUpdate, so a frame has to
  // pass before their enabled flags are checked.
  engine.Frames(1);
  EXPECT_EQ(name._decoratedText->text(), "가나다라마바사아") << "exactly the limit stays on one line";
  EXPECT_EQ(name._decoratedText->fontSize(), name._singleLineFontSize);
  EXPECT_FALSE(typed->enabled());
  EXPECT_TRUE(name._decoratedText->enabled());

  const struct {
    const char* line;
    // Nine characters split into 8 and 1. Twenty-four split into 8 and 16, not three rows, because
    // the line is broken only once.
    const char* shown;
  } cases[] = {{"가나다라마바사아자", "가나다라마바사아\n자"},
               {"가나다라마바사아가나다라마바사아가나다라마바사아", "가나다라마바사아\n가나다라마바사아가나다라마바사아"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // SetText redraws the decorated text directly, so no submit or frame is needed before the
    // checks.
    name.SetText(c.line);
    EXPECT_EQ(name._decoratedText->text(), c.shown);
    EXPECT_EQ(name._decoratedText->fontSize(), name._multiLineFontSize);
  }
}

TEST_F(RoadSignUIPopupTest, TheObjectAddressPreviewFollowsEveryCharacterTyped) {
  RoadSignUIPopup* popup = Open(12);
  ASSERT_NE(popup, nullptr);
  popup->Initialize(true, "");
  auto* preview = popup->GetComponentInChildren<ThingRoadSignBottomText>(true);
  ASSERT_NE(preview, nullptr);
  ASSERT_GE(preview->Texts().size(), 3u);
  auto shown = [&] {
    return preview->Texts()[0]->text() + "|" + preview->Texts()[1]->text() + "|" + preview->Texts()[2]->text();
  };
  // Nothing is submitted in this test: the preview is wired to the input fields themselves and
  // does not wait for the decorated text.
  ASSERT_TRUE(Engine::UIDriver::Type(Area(*popup, 0).InputField()->gameObject(), "새"));
  // The space after the first part is there even while the second field is empty.
  EXPECT_EQ(shown(), "112, 119 신고시 내위치는|새 | 입니다.");
  ASSERT_TRUE(Engine::UIDriver::Type(Area(*popup, 1).InputField()->gameObject(), "12"));
  EXPECT_EQ(shown(), "112, 119 신고시 내위치는|새 12| 입니다.");
  ASSERT_TRUE(Engine::UIDriver::Type(Area(*popup, 2).InputField()->gameObject(), "가로등"));
  EXPECT_EQ(shown(), "112, 119 신고시 내위치는|새 12|가로등 입니다.");
}

}  // namespace
}  // namespace Plimora
