/*
 * Drives placed signs through the real popup and the test backend, from stored JSON to tag, popup,
 * confirm and upload. Each sign comes from Place, which runs a frame so that Start has read the
 * text before anything is checked. The tests run as the owner, so the popup opens for input. They
 * check the exact stored string, the number of uploads, when confirming is possible and what the
 * tag shows.
 */
#include "plimora/world/TownSignInteraction.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/world/PlimoraUITownSignPopup.h"
#include "plimora/world/TownSignTesting.h"

namespace Plimora {
namespace {

// Path given to the placed prop's data; the interaction itself is added in code by PlaceProp.
constexpr const char* kSignPath = "Blueprints/MiboTown/Props/TownSign_01";

class TownSignInteractionTest : public Testing::TownSignTest {
 protected:
  TownSignInteraction* Place(const std::string& stored) {
    TownSignInteraction* sign = Testing::PlaceProp<TownSignInteraction>(kSignPath, stored);
    engine.Frames(1);  // the sign reads its text when it starts
    return sign;
  }
  // Calls the handler directly, without the tag, and returns the newest popup still open, or null
  // when none opened.
  static PlimoraUITownSignPopup* Open(TownSignInteraction* sign) {
    sign->OnButtonClicked();
    return Testing::OpenPopup<PlimoraUITownSignPopup>();
  }
  // The raw custom name of the prop, so the tests compare the JSON text itself and not the parsed
  // content.
  static std::string Stored(TownSignInteraction* sign) { return sign->_editableObject->CustomName(); }
};

// The stored string is compared character by character, so key order and escaping count: in the
// last case a real line break typed in the content has to be stored as a backslash and an n.
TEST_F(TownSignInteractionTest, TheOwnersConfirmStoresTheTwoTextsExactlyAndUploadsOnceOnlyWhenTheyChanged) {
  const struct Case {
    const char* name;
    const char* stored;
    const char* title;
    const char* content;
    const char* expected;
    std::size_t uploads;
  } cases[] = {
      {"a new sign", "", "광장", "어서 오세요", R"({"title":"광장","content":"어서 오세요"})", 1},
      {"the content changed", R"({"title":"A","content":"old"})", "A", "new", R"({"title":"A","content":"new"})", 1},
      {"nothing changed", R"({"title":"A","content":"old"})", "A", "old", R"({"title":"A","content":"old"})", 0},
      {"quotes and tags", "", "\"<b>\"", "a\nb", R"({"title":"\"<b>\"","content":"a\nb"})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the uploads of the case before, so that each count starts from zero.
    backend.ClearRecorded();
    TownSignInteraction* sign = Place(c.stored);
    PlimoraUITownSignPopup* popup = Open(sign);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentMode(), PlimoraUITownSignPopup::Modes::Input);
    EXPECT_TRUE(popup->_input->activeSelf());
    EXPECT_FALSE(popup->_view->activeSelf());
    EXPECT_EQ(popup->InputTitleText(), sign->_signContent.title) << "the stored texts to start from";
    popup->_inputTitle->SetText(c.title);
    popup->_inputContent->SetText(c.content);
    engine.Frames(1);
    // Clicks through the UI driver and not by invoking the event, so the button must really be
    // reachable.
    ASSERT_TRUE(Testing::Click(popup->_inputConfirmButton.get()));
    EXPECT_EQ(Stored(sign), c.expected);
    EXPECT_EQ(sign->_blueTitleUI->Name(), c.title);
    // With zero expected the first wait ends at once; it is the wait for replies to settle that
    // would show an upload too many.
    EXPECT_TRUE(UploadsSettleAt(c.uploads));
    engine.Frames(20);
  }
}

// One popup serves all the cases, so the button must also go back to disabled when a text is
// emptied. It is read right after SetText, with no frame between.
TEST_F(TownSignInteractionTest, TheConfirmWaitsForBothTexts) {
  const struct Case {
    const char* title;
    const char* content;
    bool pressable;
  } cases[] = {{"", "", false}, {"t", "", false}, {"", "c", false}, {"t", "c", true}, {"가", "나", true}};
  TownSignInteraction* sign = Place("");
  PlimoraUITownSignPopup* popup = Open(sign);
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + "|" + c.content);
    popup->_inputTitle->SetText(c.title);
    popup->_inputContent->SetText(c.content);
    EXPECT_EQ(popup->_inputConfirmButton->interactable(), c.pressable);
  }
}

// Text that is not JSON and an empty title both end as an empty title, hence the same placeholder.
// The colour tags must survive in the parsed text, which shows that rich text is off.
TEST_F(TownSignInteractionTest, TheTitleTagShowsTheStoredTitleAsTypedOrThePlaceholderAndOpensThePopup) {
  const struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {{R"({"title":"<color=red>우리집</color>","content":"c"})", "<color=red>우리집</color>"},
               {"not json", "표지판 이름"},
               {R"({"title":"","content":"c"})", "표지판 이름"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TownSignInteraction* sign = Place(c.stored);
    ASSERT_NE(sign->_blueTitleUI, nullptr);
    EXPECT_EQ(sign->_blueTitleUI->_nameText->GetParsedText(), c.shown) << "a visitor sees no tag applied";
    EXPECT_TRUE(sign->_blueTitleUI->inputIcon->activeSelf());
    sign->OnStartInteraction();
    EXPECT_TRUE(sign->_blueTitleUI->gameObject()->activeSelf());
    sign->OnFinshInteraction();
    EXPECT_FALSE(sign->_blueTitleUI->gameObject()->activeSelf());
    // Shown again because finishing the interaction hid the tag, and its button is needed next.
    sign->OnStartInteraction();
    // A tap on a tag in the world: the tag's canvas is drawn by the scene camera.
    auto* tagButton = sign->_blueTitleUI->GetComponentInChildren<Engine::Button>();
    ASSERT_NE(tagButton, nullptr);
    // Covers the whole chain: the button's listener calls the tag, the tag raises its click event,
    // and the sign, subscribed in OnEnable, opens the popup.
    tagButton->onClick.Invoke();
    PlimoraUITownSignPopup* popup = Testing::OpenPopup<PlimoraUITownSignPopup>();
    ASSERT_NE(popup, nullptr) << "the tag opens the sign";
    popup->ClosePopup();
    engine.Frames(20);
  }
}

}  // namespace
}  // namespace Plimora
