/*
 * Runs a double bed through both ways of offering its button: the home row when a home is loaded,
 * else the overlay's strip. PlaceBed builds and wakes the bed, WorldButtons reads its world
 * buttons as text, and each test compares where the avatar lies with the clicked place.
 */
#include "plimora/world/BedInteraction.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/world/TalkTesting.h"

namespace Plimora {
namespace {

class BedInteractionTest : public Testing::TalkTest {
 protected:
  // A double bed: the owner's place at x = 20 and one sub-place at x = 21, each with a world button.
  BedInteraction* PlaceBed() {
    Engine::GameObject* bedObject = Engine::GameObject::Create("Bed");
    // Kept inactive while it is wired, because Awake binds _button and would otherwise run before
    // it is set.
    bedObject->SetActive(false);
    Engine::GameObject* subObject = Engine::GameObject::Create("SubBed", bedObject->transform());
    auto* owner = bedObject->AddComponent<BedInteraction>();
    auto* sub = subObject->AddComponent<BedInteraction>();
    int x = 20;
    for (BedInteraction* place : {owner, sub}) {
      place->_button = Engine::GameObject::Create("BedButton", place->transform())->AddComponent<ObjectButton>();
      // x++ gives the owner 20 and the sub-place 21, so the avatar's position shows which place
      // was used.
      place->_playerPosition = Place(place->transform(), {static_cast<float>(x++), 0, 3});
    }
    sub->_isSub = true;
    sub->_owner = owner;
    owner->_subInteractions.push_back(sub);
    bedObject->SetActive(true);
    // Lets Start run, which hides the buttons until the player comes.
    engine.Frames(1);
    return owner;
  }
  // "OS" means both buttons show, "O-" only the owner's and "--" neither.
  static std::string WorldButtons(const BedInteraction* owner) {
    return std::string(Shown(owner->_button.get()) ? "O" : "-") +
           (Shown(owner->_subInteractions[0]->_button.get()) ? "S" : "-");
  }
};

TEST_F(BedInteractionTest, InTheHomeTheRowsBedButtonAndEveryPlaceLayTheAvatarAtThatPlace) {
  const struct Case {
    const char* name;
    bool clickSub;
    Engine::Vector3 lying;
  } cases[] = {{"the row's button", false, {20, 0, 3}}, {"the sub-bed's button", true, {21, 0, 3}}};
  UI::HomeInteractionBtnGroup* row = LoadHome();
  // The client must exist before the bed wakes, since Awake takes the player's controller from it
  // once.
  Client::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BedInteraction* bed = PlaceBed();
    EXPECT_EQ(WorldButtons(bed), "--");
    EXPECT_FALSE(Shown(row->_bedInteractionBtn.get()));
    bed->OnStartInteraction();
    EXPECT_EQ(WorldButtons(bed), "OS");
    EXPECT_TRUE(Shown(row->_bedInteractionBtn.get()));
    if (c.clickSub) {
      bed->_subInteractions[0]->_button->OnMouseDown();
    } else {
      engine.Frames(1);
      ASSERT_TRUE(Engine::UIDriver::Click(row->_bedInteractionBtn->gameObject()));
    }
    EXPECT_EQ(PlayerAt(), c.lying);
    EXPECT_EQ(WorldButtons(bed), "--") << "lying down hides every place's button";
    EXPECT_FALSE(Shown(row->_bedInteractionBtn.get()));
    EXPECT_EQ(Strip()->Item("Bed"), nullptr) << "a home never uses the strip";
    Engine::Destroy(bed->gameObject());
    engine.Frames(1);
  }
}

TEST_F(BedInteractionTest, WithoutTheHomeRowTheStripsBedButtonLaysTheAvatarDownAndLeavingHidesIt) {
  Client::Instance();
  BedInteraction* bed = PlaceBed();
  ASSERT_NE(Strip()->Item("Bed"), nullptr);
  EXPECT_FALSE(Shown(Strip()->Item("Bed")));
  bed->OnStartInteraction();
  ASSERT_TRUE(Shown(Strip()->Item("Bed")));
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(Strip()->Item("Bed")->gameObject()));
  EXPECT_EQ(PlayerAt(), Engine::Vector3(20, 0, 3));
  EXPECT_FALSE(Shown(Strip()->Item("Bed")));

  bed->OnFinshInteraction();
  EXPECT_FALSE(Shown(Strip()->Item("Bed")));
  EXPECT_EQ(WorldButtons(bed), "--");
  // Back at the origin, so that a click still wired to the bed would show as a jump to x = 20.
  Client::Instance()->Player()->playerController->MovePosition({0, 0, 0}, Engine::Quaternion::identity(), false);
  // Invoked directly, as the button is hidden by now.
  Strip()->Item("Bed")->button->onClick.Invoke();
  EXPECT_LT(PlayerAt().x, 1.0f) << "leaving the bed takes its action off the strip";
}

}  // namespace
}  // namespace Plimora
