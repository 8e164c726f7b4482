/*
 * Drives the photo spot, the gallery spot, the talking NPC and the HUD button, and checks which
 * buttons appear and whether the studio opens. SetUp() closes the studio and fetches the action
 * strip, which the tests then read by button name. Interactions are started and ended by direct
 * calls, so no player has to walk anywhere.
 */
#include "plimora/photo/MiboPhotoInteraction.h"

#include <gtest/gtest.h>

#include "plimora/photo/MiboPhotoButtonHandler.h"
#include "plimora/photo/MiboPhotoNPCTalkInteraction.h"
#include "plimora/photo/MiboPhotoUITesting.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {
namespace {

// The roads into the studio from the world and the HUD, on the overlay's action strip.
class MiboPhotoInteractionTest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // Closed before every test, so that a studio found open later was opened by the button under
    // test.
    studio->CloseUI();
    auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
    ASSERT_NE(overlay, nullptr);
    strip = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
    ASSERT_NE(strip, nullptr);
  }
  template <class Spot>
  Spot* Place(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    return object->AddComponent<Spot>();
  }
  // False both when the strip has no such button and when the button exists but it or a parent is
  // inactive.
  bool Shown(const char* button) const {
    UI::ActionUIButton* item = strip->Item(button);
    return item && item->gameObject()->activeInHierarchy();
  }
  bool StudioOpen() const { return studio->gameObject()->activeSelf(); }

  UI::ActionUI* strip = nullptr;
};

TEST_F(MiboPhotoInteractionTest, ASpotShowsItsButtonWhileThePlayerStandsThereAndItOpensTheStudio) {
  auto* photo = Place<MiboPhotoInteraction>("PhotoSpot");
  auto* gallery = Place<MiboGalleryInteraction>("GallerySpot");
  const struct {
    MiboPhotoInteraction* spot;
    const char* button;
    bool opensTextPage;
  } cases[] = {{photo, "Capture", true}, {gallery, "MiboGallery", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Both cases share one studio. The photo case leaves the text page active, and without this
    // reset the gallery case, which expects it inactive, would see that leftover.
    studio->textToMiboPhotoUI->gameObject()->SetActive(false);
    c.spot->OnStartInteraction();
    ASSERT_TRUE(Shown(c.button));
    // Shown() has just proved that the button exists, so this call returns it with the spot's
    // listener attached instead of adding an empty one.
    strip->GetOrAddActionButton(c.button)->onClick.Invoke();
    EXPECT_TRUE(StudioOpen());
    EXPECT_EQ(studio->textToMiboPhotoUI->gameObject()->activeSelf(), c.opensTextPage)
        << "the gallery spot lands on the panel without a mode";
    c.spot->OnFinshInteraction();
    EXPECT_EQ(strip->Item(c.button), nullptr);
    studio->CloseUI();
  }
}

TEST_F(MiboPhotoInteractionTest, ATalkingNpcOffersTheLinkedPhotoButtonBesideTalk) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "linked" : "alone");
    Engine::GameObject* npc = Engine::GameObject::Create("PhotoNPC");
    // Kept inactive while it is put together, so that the link is already set when the NPC becomes
    // active.
    npc->SetActive(false);
    auto* talker = npc->AddComponent<MiboPhotoNPCTalkInteraction>();
    if (linked) talker->miboPhotoInteraction = Place<MiboPhotoInteraction>("PhotoSpot");
    npc->SetActive(true);
    talker->OnStartInteraction();
    EXPECT_TRUE(Shown("Talk"));
    EXPECT_EQ(Shown("Capture"), linked);
    talker->OnFinshInteraction();
    EXPECT_EQ(strip->Item("Talk"), nullptr);
    EXPECT_EQ(strip->Item("Capture"), nullptr);
    Engine::Destroy(npc);
    engine.Frames(1);
  }
}

TEST_F(MiboPhotoInteractionTest, TheHudButtonOpensTheStudioOnlyWhileEnabled) {
  Engine::GameObject* object = Engine::GameObject::Create("MiboPhotoButton");
  auto* button = object->AddComponent<Engine::Button>();
  object->AddComponent<MiboPhotoButtonHandler>();
  engine.Frames(1);
  EXPECT_TRUE(button->interactable()) << "without a lobby it is usable at once";
  object->SetActive(false);
  // The click is raised in code while the object is inactive and must not open the studio. The
  // same click after reactivation must, so disabling the handler may not cut the button off for
  // good.
  button->onClick.Invoke();
  EXPECT_FALSE(StudioOpen());
  object->SetActive(true);
  button->onClick.Invoke();
  EXPECT_TRUE(StudioOpen());
}

}  // namespace
}  // namespace Plimora
