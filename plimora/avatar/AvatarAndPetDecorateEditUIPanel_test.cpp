/*
 * Drives the built panel through its public calls and real clicks, and checks which tab shows,
 * which category is chosen and how often each switch event fires. The fixture counts the events
 * from setup on, so a test can tell a silent opening from a real switch. The second test follows
 * the registration callback through a cancelled run and a close from outside.
 */
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"

#include <gtest/gtest.h>

#include "plimora/avatar/DecorateTesting.h"
#include "engine/ui/UIDriver.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/companions/PetRegistration.h"

namespace Plimora {
namespace {

// The panel as it ships, on a scene canvas.
class AvatarAndPetDecorateEditUIPanelTest : public Testing::DecorateTest {
 protected:
  void SetUp() override {
    // Has to come first: the panel pointer used below is null until BuildScene has run.
    DecorateTest::SetUp();
    Testing::RegisterPreviewPlace();
    ServeStoredSet(AvatarManager::GetDefaultAvatarSet());
    panel->OnSwitchDecorateAvatar.Add([this] { ++avatarSwitches; });
    panel->OnSwitchDecoratePet.Add([this] { ++petSwitches; });
  }
  void BuildScene() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::GameObject* go = Engine::GameObject::Create("AvatarAndPetDecorateEditUIPanel", canvas->transform());
    // Awake connects just the toggles that are set by then, so the object stays inactive while
    // BuildPanel fills it in.
    go->SetActive(false);
    DecorateBlueprints::BuildPanel(*go);
    panel = go->GetComponent<AvatarAndPetDecorateEditUIPanel>();
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManagerBase>();
  }
  bool AvatarShown() const { return panel->avatarDecorateEditUI->gameObject()->activeSelf(); }
  bool PetShown() const { return panel->petDecorateEditUI->gameObject()->activeSelf(); }

  AvatarAndPetDecorateEditUIPanel* panel = nullptr;
  int avatarSwitches = 0, petSwitches = 0;
};

TEST_F(AvatarAndPetDecorateEditUIPanelTest, OpeningShowsTheAvatarTabBareAndSelectRunsTheTabsOwnFirstCategory) {
  panel->OpenUI();
  EXPECT_TRUE(AvatarShown());
  EXPECT_FALSE(PetShown());
  EXPECT_TRUE(panel->switchAvatarToggle->isOn());
  // An index of -1 means no category: opening sets the toggle without running its handler, so the
  // event count stays 0 too.
  EXPECT_EQ(panel->GetAvatarDecorateEditUI()->SelectedCategoryIndex(), -1);
  EXPECT_EQ(avatarSwitches, 0);

  panel->Select(AvatarAndPetDecorateEditUIPanel::ToggleTypes::Pet);
  EXPECT_FALSE(AvatarShown());
  EXPECT_TRUE(PetShown());
  EXPECT_EQ(panel->GetPetDecorateEditUI()->SelectedCategoryIndex(), 0);
  // Select switches both toggles off before one goes on, yet only going on raises an event, hence
  // exactly one.
  EXPECT_EQ(petSwitches, 1);

  // Whatever was shown last, the next opening is the avatar tab again.
  panel->ActiveSwitchUI(false);
  panel->CloseUI();
  EXPECT_TRUE(panel->switchToggleGroup->gameObject()->activeSelf()) << "a hidden switch comes back on close";
  panel->OpenUI();
  EXPECT_TRUE(AvatarShown());
  EXPECT_FALSE(PetShown());
  EXPECT_EQ(panel->GetAvatarDecorateEditUI()->SelectedCategoryIndex(), -1);

  // The avatar toggle is already on from the opening, so this also proves that Select runs the
  // handler of the current tab.
  panel->Select(AvatarAndPetDecorateEditUIPanel::ToggleTypes::Avatar);
  EXPECT_EQ(panel->GetAvatarDecorateEditUI()->SelectedCategoryIndex(), 1) << "hair";
  // Two openings came before this and added nothing; the single count is from Select.
  EXPECT_EQ(avatarSwitches, 1);
  // The pet tab asked for its necklaces before; the avatar tab asks for hair.
  EXPECT_TRUE(TickUntil([&] {
    // The request may go out some ticks later, and the record also holds earlier ones, so every
    // entry is searched on each try.
    for (const Dev::RecordedRequest& r : backend.Requests("ItemStore/GetMyContentAssetListByPageV2"))
      if (r.Field("assetTypeCode") == "2611") return true;
    return false;
  }));
}

TEST_F(AvatarAndPetDecorateEditUIPanelTest, ThePetRegistrationOpensOnThePetTabAndReportsHowItEnded) {
  panel->OpenUI();
  std::vector<bool> endings;
  panel->StartPetRegistration([&endings](bool registered) { endings.push_back(registered); });
  EXPECT_TRUE(PetShown()) << "the pet tab is chosen for it";
  EXPECT_EQ(petSwitches, 1);
  PetRegistration* registration = panel->petRegistration.get();
  ASSERT_TRUE(registration->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Engine::UIDriver::Click(registration->_closeButton->gameObject()));
  // Comparing the whole list checks both the value and that the callback ran once. No tick is
  // needed, because a cancelled registration has no preview refresh to wait for.
  EXPECT_EQ(endings, std::vector<bool>{false});
  EXPECT_FALSE(registration->gameObject()->activeSelf());

  panel->StartPetRegistration([&endings](bool registered) { endings.push_back(registered); });
  // The pet toggle is still on from the first start, so Select is skipped and the count stays at
  // 1.
  EXPECT_EQ(petSwitches, 1) << "an open pet tab stays as it is";
  bool closed = false;
  panel->petDecorateEditUI->CloseButton()->onClick.AddListener([&closed] { closed = true; });
  panel->ClosePetRegistrationAndDecorateUI();
  EXPECT_FALSE(registration->gameObject()->activeSelf());
  EXPECT_TRUE(closed) << "the pet tab's close button is pressed";
  // The one entry is from the first registration; hiding the second leaves its callback uncalled.
  EXPECT_EQ(endings.size(), 1u) << "closing from outside is no ending of the registration";
}

}  // namespace
}  // namespace Plimora
