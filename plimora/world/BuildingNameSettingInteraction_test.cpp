/*
 * Takes a placed building through one whole naming: stored text in, popup opened and filled, name
 * typed and confirmed, then new stored text, model text and upload out. The fixture places a prop
 * with a given custom name and opens its popup through the same handler the button calls. The
 * first test runs this round for several stored texts and suffixes; the second looks at the popup
 * alone, at its wording and at when its confirm can be pressed.
 */
#include "plimora/world/BuildingNameSettingInteraction.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextMesh.h"
#include "plimora/world/BuildingNameSettingPopup.h"
#include "plimora/world/TownSignTesting.h"

namespace Plimora {
namespace {

constexpr const char* kBuildingPath = "Blueprints/MiboTown/Props/Building_03";

class BuildingNameSettingInteractionTest : public Testing::TownSignTest {
 protected:
  BuildingNameSettingInteraction* Place(const std::string& stored, int limit, const std::string& subName,
                                        const std::string& titleName = "건물", const std::string& placeHolder = "") {
    auto* building = Testing::PlaceProp<BuildingNameSettingInteraction>(
        kBuildingPath, stored, [&](BuildingNameSettingInteraction& b) {
          b._limitLength = limit;
          b._subName = subName;
          // The class's own default stays untouched unless a test asks for another word, so the
          // first test also checks that default through the popup's title and content.
          if (titleName != "건물") b.titleName = titleName;
          b.placeHolderText = placeHolder;
          // The model's text sits on the building's own object here, which gives the name a place
          // to be shown and read back.
          b._nameOfBuildingModel = b.gameObject()->AddComponent<Engine::TextMesh>();
        });
    engine.Frames(1);  // the name is read when the object starts
    return building;
  }
  static BuildingNameSettingPopup* Open(BuildingNameSettingInteraction* building) {
    building->OnButtonClicked();
    return Testing::OpenPopup<BuildingNameSettingPopup>();
  }
};

TEST_F(BuildingNameSettingInteractionTest, TheOwnersNameIsStoredApartFromTheSuffixShownJoinedAndUploadedOnce) {
  // In the second case the stored suffix "x" gives way to the object's own empty one, and the
  // extra key "k" is gone after confirming, because the text is written anew and not merged. In
  // the third, text that is not JSON counts as no name, so the field starts empty and the building
  // can still be named.
  const struct Case {
    const char* name;
    const char* stored;
    int limit;
    const char* subName;
    const char* shownAtStart;
    const char* startField;
    const char* content;
    const char* entered;
    const char* expected;
    const char* shown;
  } cases[] = {
      {"a new building with a suffix and a limit", "", 10, "마트", "", "", "건물 이름을 설정해보세요 (10자 이하)",
       "행복", R"({"BuildingName":{"buildingName":"행복","subName":"마트","FullBuildingName":"행복마트"}})",
       "행복마트"},
      {"an older text with other keys and another suffix",
       R"({"BuildingName":{"buildingName":"옛집","subName":"x"},"k":1})", 0, "", "옛집", "옛집",
       "건물 이름을 설정해보세요", "새집",
       R"({"BuildingName":{"buildingName":"새집","subName":"","FullBuildingName":"새집"}})", "새집"},
      {"an unreadable text", "{not json", 5, "관", "", "", "건물 이름을 설정해보세요 (5자 이하)", "<b>",
       R"({"BuildingName":{"buildingName":"<b>","subName":"관","FullBuildingName":"<b>관"}})", "<b>관"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one upload, so what the case before it recorded must not be
    // counted.
    backend.ClearRecorded();
    BuildingNameSettingInteraction* building = Place(c.stored, c.limit, c.subName);
    EXPECT_EQ(building->_nameOfBuildingModel->text(), c.shownAtStart);
    BuildingNameSettingPopup* popup = Open(building);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->content->text(), c.content);
    EXPECT_EQ(popup->_titleText->text(), "건물 이름 설정");
    EXPECT_EQ(popup->_nameInputField->characterLimit(), c.limit);
    EXPECT_EQ(popup->_nameInputField->text(), c.startField);
    // Wrapped in std::string because comparing two const char* values would compare addresses, not
    // text.
    EXPECT_EQ(popup->_subNameText->gameObject()->activeSelf(), std::string(c.subName) != "");
    EXPECT_EQ(popup->_subNameText->text(), c.subName);
    popup->_nameInputField->SetText(c.entered);
    // The popup joins field and suffix, as in "행복" + "마트" = "행복마트", while the stored text below
    // keeps the two parts under separate keys beside the joined one.
    EXPECT_EQ(popup->BuildingName(), std::string(c.entered) + c.subName);
    engine.Frames(1);
    ASSERT_TRUE(Testing::Click(popup->confirmButton.get()));
    EXPECT_EQ(building->_editableObject->CustomName(), c.expected);
    EXPECT_EQ(building->_nameOfBuildingModel->text(), c.shown);
    EXPECT_TRUE(UploadsSettleAt(1));
    engine.Frames(20);
  }
}

TEST_F(BuildingNameSettingInteractionTest, TheKindOfPlaceAndPlaceholderNameThePopupAndAnEmptyNameCannotBeConfirmed) {
  BuildingNameSettingInteraction* building = Place("", 0, "", "카페", "이름 입력");
  BuildingNameSettingPopup* popup = Open(building);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_titleText->text(), "카페 이름 설정");
  EXPECT_EQ(popup->content->text(), "카페 이름을 설정해보세요");
  // The field hands out its placeholder as a more general type, so the cast also proves that the
  // hint is a text.
  auto* hint = dynamic_cast<Engine::Text*>(popup->_nameInputField->placeholder());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "이름 입력");
  EXPECT_FALSE(popup->confirmButton->interactable()) << "the field starts empty";
  // One character is enough. The button follows through the popup's listener on the field, and
  // emptying the field again must switch it back off.
  popup->_nameInputField->SetText("a");
  EXPECT_TRUE(popup->confirmButton->interactable());
  popup->_nameInputField->SetText("");
  EXPECT_FALSE(popup->confirmButton->interactable());
}

}  // namespace
}  // namespace Plimora
