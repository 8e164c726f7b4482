/*
 * Checks the mirror with both button hosts: in the home, where the row's two buttons swap, and in
 * the town, where the overlay's strip carries the decorate action. The home test loads the row
 * before it places the mirror, since Awake and Start choose their path by whether a row exists. In
 * both, the fixture's decorate panel turning active is the sign that a click got through.
 */
#include "plimora/world/MirrorInteraction.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/world/TalkTesting.h"

namespace Plimora {
namespace {

class MirrorInteractionTest : public Testing::TalkTest {
 protected:
  MirrorInteraction* PlaceMirror() {
    Engine::GameObject* object = Engine::GameObject::Create("Mirror");
    // Kept inactive while it is put together, so that _button is set before Start looks for it;
    // the frame after activation lets Start run.
    object->SetActive(false);
    auto* mirror = object->AddComponent<MirrorInteraction>();
    mirror->_button = Engine::GameObject::Create("MirrorButton", object->transform())->AddComponent<ObjectButton>();
    mirror->_button->gameObject()->SetActive(false);
    object->SetActive(true);
    engine.Frames(1);
    return mirror;
  }
  // Which of the home row's avatar and home-edit buttons show, as "A" and "H".
  static std::string RowShows(const UI::HomeInteractionBtnGroup* row) {
    // Both showing would give "AH" and neither an empty string, so a match with "A" also proves
    // that the home-edit button is hidden.
    return std::string(Shown(row->_avatarBtn.get()) ? "A" : "") + (Shown(row->_homeEditBtn.get()) ? "H" : "");
  }
};

TEST_F(MirrorInteractionTest, InTheHomeTheMirrorLeavesOnlyTheAvatarButtonAndItsOwnButtonClicksIt) {
  UI::HomeInteractionBtnGroup* row = LoadHome();
  MirrorInteraction* mirror = PlaceMirror();
  EXPECT_EQ(RowShows(row), "H");
  mirror->OnStartInteraction();
  EXPECT_EQ(RowShows(row), "A");
  EXPECT_TRUE(Shown(mirror->Btn()));
  ASSERT_FALSE(decorate->gameObject()->activeSelf());
  int avatarClicks = 0;
  // Counting on the row's button shows that the mirror forwards the click to it and does not
  // merely open the screen by itself.
  row->_avatarBtn->Btn()->onClick.AddListener([&] { ++avatarClicks; });
  mirror->Btn()->OnMouseDown();
  EXPECT_EQ(avatarClicks, 1) << "whatever the row's avatar button does";
  EXPECT_TRUE(decorate->gameObject()->activeSelf());

  mirror->OnFinshInteraction();
  EXPECT_EQ(RowShows(row), "H");
  EXPECT_FALSE(Shown(mirror->Btn()));
  // With a row present Awake returns before it asks for the overlay's panel, so the strip has no
  // such item.
  EXPECT_EQ(Strip()->Item("DecorateAvatar"), nullptr);
}

TEST_F(MirrorInteractionTest, InTheTownTheStripsDecorateButtonOpensTheScreenWhileThePlayerIsAtTheMirror) {
  PlaceDecoratePanel();
  MirrorInteraction* mirror = PlaceMirror();
  ASSERT_NE(Strip()->Item("DecorateAvatar"), nullptr);
  EXPECT_FALSE(Shown(Strip()->Item("DecorateAvatar")));
  mirror->OnStartInteraction();
  ASSERT_TRUE(Shown(Strip()->Item("DecorateAvatar")));
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(Strip()->Item("DecorateAvatar")->gameObject()));
  EXPECT_TRUE(decorate->gameObject()->activeSelf());

  // Closed by hand, so that finding it active later can only come from a later click.
  decorate->gameObject()->SetActive(false);
  mirror->OnFinshInteraction();
  EXPECT_FALSE(Shown(Strip()->Item("DecorateAvatar")));
  // Invoke runs the listeners even though the button is hidden, so this tells a removed action
  // from one that is only out of sight.
  Strip()->Item("DecorateAvatar")->button->onClick.Invoke();
  EXPECT_FALSE(decorate->gameObject()->activeSelf()) << "leaving takes the mirror's action off the strip";
  mirror->Btn()->OnMouseDown();
  EXPECT_TRUE(decorate->gameObject()->activeSelf()) << "the mirror's own button opens it directly";
}

}  // namespace
}  // namespace Plimora
