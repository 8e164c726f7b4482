/*
 * Exercises the action button strip by name, the way interactions use it: showing, hiding,
 * disabling and removing buttons, then clicking them through the UI driver. A button is made on
 * the first request for its name, from the entry in the button data, and the tests follow what
 * that implies for listeners, row order, icons and templates. Frames are run where a new or
 * removed button has to settle before it is clicked or the row is read.
 */
#include "plimora/ui/ActionUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/ui/UISkin.h"

namespace Plimora::UI {
namespace {

class ActionUITest : public Testing::ScreenUITest {
 protected:
  // False for a button the strip does not have, so a wrong name fails the assertion instead of
  // dereferencing null.
  bool Click(const std::string& name) {
    ActionUIButton* item = Strip()->Item(name);
    return item && Engine::UIDriver::Click(item->gameObject());
  }
  // Lists the strip's children in sibling order, hidden ones included, which lets tests check
  // places as well as presence.
  std::vector<std::string> Row() {
    std::vector<std::string> names;
    for (Engine::Transform* child : Strip()->transform()->children()) names.push_back(child->gameObject()->name());
    return names;
  }
};

TEST_F(ActionUITest, ShowingAButtonTwiceWithOneActionRunsItOncePerClick) {
  int sits = 0;
  // Kept in a variable because later calls must pass the same action again, both to avoid a second
  // listener and to take the first one off.
  UIAction sitDown = [&] { ++sits; };
  Strip()->ActiveButton("Sit", sitDown);
  Strip()->ActiveButton("Sit", sitDown);
  engine.Frames(1);
  ASSERT_TRUE(Click("Sit"));
  EXPECT_EQ(sits, 1);

  int talks = 0;
  UIAction talk = [&] { ++talks; };
  Engine::Button* first = Strip()->GetOrAddActionButton("Talk", talk);
  EXPECT_EQ(Strip()->GetOrAddActionButton("Talk", talk), first);
  engine.Frames(1);
  ASSERT_TRUE(Click("Talk"));
  EXPECT_EQ(talks, 1);

  // Hiding with the action takes it off; showing without one adds none.
  Strip()->DeactiveButton("Sit", sitDown);
  EXPECT_FALSE(Strip()->Item("Sit")->gameObject()->activeSelf());
  Strip()->ActiveButton("Sit");
  ASSERT_TRUE(Click("Sit"));
  // The click reaches a visible button whose action was taken off, so the count stays at the one
  // from the first click.
  EXPECT_EQ(sits, 1);
  int stands = 0;
  Strip()->ActiveButton("Sit", [&] { ++stands; });  // another action beside none
  ASSERT_TRUE(Click("Sit"));
  EXPECT_EQ(stands, 1);
}

TEST_F(ActionUITest, TheRowKeepsTheOrderOfFirstRequestsAndHiddenButtonsKeepTheirPlace) {
  // Hiding a button that does not exist yet makes it and so reserves its place: "Bed" comes first
  // in the row although it is never shown.
  Strip()->DeactiveButton("Bed");  // as interactions do when they wake
  Strip()->DeactiveButton("Sit");
  Strip()->ActiveButton("Talk");
  Strip()->ActiveButton("Sit");
  Strip()->InteractableButton("Buy", false);
  EXPECT_EQ(Row(), (std::vector<std::string>{"Bed", "Sit", "Talk", "Buy"}));
  EXPECT_FALSE(Strip()->Item("Bed")->gameObject()->activeSelf());
  EXPECT_TRUE(Strip()->Item("Sit")->gameObject()->activeSelf());
  EXPECT_TRUE(Strip()->Item("Buy")->gameObject()->activeSelf()) << "a new button shows, as its template does";
  EXPECT_FALSE(Strip()->Item("Buy")->Button()->interactable());
  EXPECT_EQ(Strip()->Item("Watch"), nullptr) << "Item never makes one";

  Strip()->RemoveButton("Sit");
  // Removing a name the strip never had leaves the row as it is.
  Strip()->RemoveButton("Never");
  engine.Frames(1);
  EXPECT_EQ(Row(), (std::vector<std::string>{"Bed", "Talk", "Buy"}));
  EXPECT_EQ(Strip()->Item("Sit"), nullptr);
  Strip()->RemoveAllButtons();
  engine.Frames(1);
  EXPECT_TRUE(Row().empty());
}

TEST_F(ActionUITest, AnUnknownNameIsLoggedAndChangesNothing) {
  Engine::LogCapture log;
  EXPECT_EQ(Strip()->GetOrAddActionButton("Fly"), nullptr);
  Strip()->ActiveButton("Fly");
  Strip()->InteractableButton("Fly", false);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Fly 버튼을 찾을수 없음"));
  EXPECT_TRUE(Row().empty());
  EXPECT_EQ(ActionUIButtonsData::GetButtonIcon("Fly"), nullptr);
}

TEST_F(ActionUITest, TheDataGivesEachButtonItsIconNameAndOptionallyItsOwnTemplate) {
  // A name without an entry gets no button at all, so each one the blueprints list must be in the
  // data.
  for (const char* name : ScreenUIBlueprints::kActionButtonNames) {
    SCOPED_TRACE(name);
    EXPECT_NE(ActionUIButtonsData::GetButtonInfo(name), nullptr);
  }
  auto icon = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
  // Entries are addressed by position, so this relies on the data listing "Sit" first and "Bed"
  // second. They are changed before the first request because the template is chosen when a button
  // is made.
  buttonsData->buttons[0].icon = icon;  // "Sit"
  Engine::Blueprints::Register("Blueprints/UI/ScreenUI/WideActionUIButton", [](Engine::GameObject& root) {
    ScreenUIBlueprints::BuildActionUIButton(root);
    // The unusual width is the mark by which the last checks recognise this template.
    Engine::RectTransform::Of(root.transform())->SetSizeDelta({300, 140});
  });
  buttonsData->buttons[1].actionButtonBlueprint =
      Engine::Blueprints::Get("Blueprints/UI/ScreenUI/WideActionUIButton")->GetComponent<ActionUIButton>();  // "Bed"

  // "Talk" has no icon of its own: the skin's picture of its name, as the default bundle holds it.
  auto skinned = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
  // Deriving the key from ActionIconPath keeps the test in step with the skin if its icon path
  // changes.
  ResourceManager::TEST_AddBundleAsset(BundleTypes::Default,
                                       ResourceManager::GetKey(UISkin::ActionIconPath("Talk"), ".sprite").first, skinned);

  Strip()->ActiveButton("Sit");
  Strip()->ActiveButton("Bed");
  Strip()->ActiveButton("Talk");
  EXPECT_EQ(Strip()->Item("Sit")->Sprite(), icon);
  EXPECT_EQ(ActionUIButtonsData::GetButtonIcon("Sit"), icon);
  EXPECT_EQ(Strip()->Item("Talk")->Sprite(), skinned);
  EXPECT_EQ(Engine::RectTransform::Of(Strip()->Item("Bed")->transform())->sizeDelta().x, 300);
  // The button takes its name from the data even when its template is called something else; Row
  // depends on that.
  EXPECT_EQ(Strip()->Item("Bed")->gameObject()->name(), "Bed");
}

}  // namespace
}  // namespace Plimora::UI
