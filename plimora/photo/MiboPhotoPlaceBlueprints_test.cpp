/*
 * Loads the real town scene and checks that its layout yields a working studio building with a
 * photo spot, a gallery spot and an NPC inside. SetUp() registers the blueprints and music, loads
 * the scene and finds the building; GoIn() then enters it and returns the interior. One test
 * covers what was built and the music, the other presses each button on the town row and checks
 * the studio that opens.
 */
#include "plimora/photo/MiboPhotoPlaceBlueprints.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "plimora/photo/MiboPhotoInteraction.h"
#include "plimora/photo/MiboPhotoNPCTalkInteraction.h"
#include "plimora/photo/MiboPhotoOutDoor.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

// The town as it ships, with the studio building its layout places and the studio panel it opens.
class MiboPhotoPlaceBlueprintsTest : public Testing::MiboTownTest {
 protected:
  // The bundle, the blueprints, the scene and the music are all registered before LoadScene(),
  // because building the town already draws on them. The store is then looked up by name and cast,
  // so a store of that name but of another type leaves building null and fails the assertion as
  // well.
  void SetUp() override {
    MiboTownTest::SetUp();
    UI::Testing::LoadDefaultBundle();
    UI::PanelBlueprints::Register();
    MiboPhotoUI::RegisterBlueprints();
    MiboTownScene::Register();
    AddMusic(MiboPhotoOutDoor::kMusic);
    Engine::SceneManager::LoadScene(MiboTownScene::kSceneName);
    engine.Frames(2);
    for (MiboTownStore* store : LiveObjectsOfType<MiboTownStore>())
      if (store->gameObject()->name() == "MiboPhoto") building = dynamic_cast<MiboPhotoOutDoor*>(store);
    ASSERT_NE(building, nullptr) << "the town's layout places the studio building";
  }
  // Walks in through the door and waits until the player is inside.
  MiboTownIndoor* GoIn() {
    // Entering takes several frames, so the interior is read only after the wait; a timeout is
    // recorded as a failure, but the interior is still returned.
    building->OnGoInsideStore();
    EXPECT_TRUE(engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == building; }, 300));
    return building->indoorScript();
  }
  template <class T>
  T* Only(MiboTownIndoor& indoor) {
    // Gives null for no match and also for several, so a layout that places a piece twice fails
    // like one that leaves it out. Inactive objects are counted.
    auto found = indoor.GetComponentsInChildren<T>(true);
    return found.size() == 1 ? found[0] : nullptr;
  }
  MiboPhotoUI* ShownStudio() {
    // A studio that exists but is hidden counts as not shown, since the panel object can outlive
    // its closing.
    auto* studio = ui().FindUI<MiboPhotoUI>();
    return studio && studio->gameObject()->activeInHierarchy() ? studio : nullptr;
  }
  static std::string IconOf(const char* button) {
    // The town row is searched by icon name, not by button name, so the name is translated through
    // the same table that MiboPhotoInteraction uses.
    const auto icon = UI::ActionUIButtonsData::GetButtonIcon(button);
    return icon ? icon->name() : std::string();
  }

  MiboPhotoOutDoor* building = nullptr;
};

TEST_F(MiboPhotoPlaceBlueprintsTest, WalkingInPlaysTheStudiosMusicInAnIndoorWithItsThreeWaysIn) {
  MiboTownIndoor* indoor = GoIn();
  ASSERT_NE(indoor, nullptr);
  EXPECT_NE(dynamic_cast<MiboPhotoInDoor*>(indoor), nullptr);
  EXPECT_EQ(SoundManager::Instance()->GetBGMInfo().ClipPath, MiboPhotoOutDoor::kMusic);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetBGMInfo().Volume, MiboPhotoOutDoor::kMusicVolume);

  MiboGalleryInteraction* gallery = Only<MiboGalleryInteraction>(*indoor);
  MiboPhotoNPCTalkInteraction* npc = Only<MiboPhotoNPCTalkInteraction>(*indoor);
  ASSERT_NE(gallery, nullptr);
  ASSERT_NE(npc, nullptr);
  MiboPhotoInteraction* photo = nullptr;
  // The search by base type also returns the gallery spot and the NPC's own spot. With those two
  // skipped, the photo spot is what remains.
  for (MiboPhotoInteraction* spot : indoor->GetComponentsInChildren<MiboPhotoInteraction>(true))
    if (spot != gallery && spot != npc->miboPhotoInteraction.get()) photo = spot;
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->type, MiboPhotoType::TextToGlimmet);
  // The spots have a range of their own; the NPC's photo button only comes with the NPC.
  EXPECT_NE(photo->GetComponent<Engine::Collider>(), nullptr);
  // The gallery and photo spots need a collider of their own to be reached, while the NPC's photo
  // button must have none, or it would be offered apart from the talk.
  EXPECT_NE(gallery->GetComponent<Engine::Collider>(), nullptr);
  ASSERT_NE(npc->miboPhotoInteraction, nullptr);
  EXPECT_TRUE(npc->miboPhotoInteraction->transform()->IsChildOf(npc->transform()));
  EXPECT_EQ(npc->miboPhotoInteraction->GetComponent<Engine::Collider>(), nullptr);
  // This mode differs from the default TextToGlimmet, so it shows that the layout's value got
  // through to the NPC's child.
  EXPECT_EQ(npc->miboPhotoInteraction->type, MiboPhotoType::TextToAIImage);
  EXPECT_NE(npc->GetTalkContent(), nullptr) << "the NPC has its line";

  building->GoToOutSideByForce(true);
  ASSERT_TRUE(engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == nullptr; }, 300));
  // The store is left before the town's music returns, so the music gets its own, longer wait.
  EXPECT_TRUE(engine.FramesUntil([&] { return SoundManager::Instance()->GetBGMInfo().ClipPath == MiboTown::kMusic; }, 600))
      << "the town's music comes back";
}

TEST_F(MiboPhotoPlaceBlueprintsTest, EachWayInOffersItsButtonOnTheTownRowAndOpensTheStudioThere) {
  // A failed sign-in ends the test here, before the later steps can fail for that reason.
  ASSERT_NO_FATAL_FAILURE(SignIn());
  MiboTownIndoor* indoor = GoIn();
  ASSERT_NE(indoor, nullptr);
  TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance();
  ASSERT_NE(row, nullptr) << "the town's row takes the buttons";
  MiboPhotoNPCTalkInteraction* npc = Only<MiboPhotoNPCTalkInteraction>(*indoor);
  ASSERT_NE(npc, nullptr);
  MiboPhotoInteraction* photo = nullptr;
  // The photo spot is picked out by elimination again, this time by casting away the gallery type.
  for (MiboPhotoInteraction* spot : indoor->GetComponentsInChildren<MiboPhotoInteraction>(true))
    if (!dynamic_cast<MiboGalleryInteraction*>(spot) && spot != npc->miboPhotoInteraction.get()) photo = spot;
  ASSERT_NE(photo, nullptr);
  const struct {
    const char* name;
    IInteraction* way;
    const char* button;
    bool talks;
    // A pointer to member, because the studio is only looked up after the button is pressed; it is
    // applied to that instance further down.
    Engine::Ref<MiboPhotoCreatorUI> MiboPhotoUI::*page;  // null: the panel without a mode
  } cases[] = {
      {"photo spot", photo, "Capture", false, &MiboPhotoUI::textToMiboPhotoUI},
      {"gallery spot", Only<MiboGalleryInteraction>(*indoor), "MiboGallery", false, nullptr},
      {"NPC", npc, "Capture", true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.way, nullptr);
    c.way->OnStartInteraction();
    UI::ActionUIButton* button = row->ExtraButton(IconOf(c.button));
    ASSERT_NE(button, nullptr);
    // The NPC uses two places on the row: its talk takes the main button and the photo button is
    // an extra one.
    if (c.talks) {
      ASSERT_NE(row->InteractionButton(), nullptr);
      EXPECT_TRUE(row->InteractionButton()->gameObject()->activeSelf()) << "its talk on the main button";
    }
    button->button->onClick.Invoke();
    MiboPhotoUI* studio = ShownStudio();
    ASSERT_NE(studio, nullptr);
    if (c.page) {
      EXPECT_TRUE((studio->*c.page)->gameObject()->activeSelf()) << "the spot's mode";
    }
    if (c.talks) {
      EXPECT_TRUE(studio->textToAIImageUI->gameObject()->activeSelf()) << "the NPC button's mode";
    }
    // The photo spot and the NPC both use "Capture" and therefore the same icon. The button must
    // be gone after each case, or the NPC's case could find the one left by the photo spot.
    c.way->OnFinshInteraction();
    EXPECT_EQ(row->ExtraButton(IconOf(c.button)), nullptr);
    // Closing the studio is not relied on to reset its pages. Both are switched off here, so a
    // page seen active in the next case was opened by that case.
    for (MiboPhotoCreatorUI* page : {studio->textToMiboPhotoUI.get(), studio->textToAIImageUI.get()})
      page->gameObject()->SetActive(false);
    studio->CloseUI();
  }
}

}  // namespace
}  // namespace Plimora
