/*
 * Loads a town that holds the hall, goes inside, then loads the town afresh to see whether the new
 * hall takes the player in, and checks the mark a first visit leaves in the preferences. Both
 * tests place the hall through the same helper and step the engine by frames, since entering is
 * something to wait for. Only the placed id ties the old hall to the new one.
 */
#include "plimora/world/StudioMiboMIRT.h"

#include <gtest/gtest.h>

#include "plimora/editing/EditableObject.h"
#include "plimora/world/MiboTownEvents.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

class StudioMiboMIRTTest : public Testing::MiboTownTest {
 protected:
  // The hall's entrance as the town places it: a placed prop with its spawn points.
  static StudioMiboMIRT* PlaceStudio(int placedId) {
    Engine::GameObject* object = Engine::GameObject::Create("StudioMiboMIRT");
    // Kept inactive while it is put together, so that the store wakes with its placed id and spawn
    // points already set.
    object->SetActive(false);
    object->transform()->SetPosition({-300, 0, 0});
    object->AddComponent<EditableObject>()->SetPlacedId(placedId);
    auto* studio = object->AddComponent<StudioMiboMIRT>();
    studio->_outdoorSpawnPoint = Engine::GameObject::Create("Outdoor", object->transform())->transform();
    studio->_indoorSpawnPoint = Engine::GameObject::Create("IndoorSpawn", object->transform())->transform();
    studio->_indoorTransform = Engine::GameObject::Create("IndoorRoot")->transform();
    object->SetActive(true);
    return studio;
  }
  StudioMiboMIRT* LoadTownWithStudio(int placedId) {
    StudioMiboMIRT* studio = nullptr;
    Load("MiboTown", [&] { studio = PlaceStudio(placedId); });
    // OnStart needs this frame: there the hall compares the entered id with its own and writes the
    // visit mark.
    engine.Frames(1);
    return studio;
  }
};

TEST_F(StudioMiboMIRTTest, ComingBackToTheTownFromInsideTheHallEntersItAgainAndOnlyThatHall) {
  const struct Case {
    const char* name;
    int placedIdAfter;
    bool entersAgain;
  } cases[] = {{"the same hall", 7, true}, {"another store's id", 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudioMiboMIRT* studio = LoadTownWithStudio(7);
    studio->OnGoInsideStore();
    ASSERT_TRUE(engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == studio; }, 300));

    StudioMiboMIRT* again = LoadTownWithStudio(c.placedIdAfter);
    // With id 8 the hall must stay empty, so this wait runs through all 300 frames before it
    // returns false.
    const bool entered = engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == again; }, 300);
    EXPECT_EQ(entered, c.entersAgain);
    // Leaves whichever store is still entered, so that the next case does not begin inside.
    if (MiboTownStore* inside = MiboTownStore::CurrentEnteredStore()) inside->GoToOutSideByForce(true);
  }
}

TEST_F(StudioMiboMIRTTest, StandingAtTheEntranceOnceMarksTheUserAsHavingBeenAtTheStudio) {
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MiboTownEvents::kVisitedStudioKey));
  LoadTownWithStudio(7);
  // Read through the MiboTownEvents constant while the hall writes through its own, so the test
  // also holds the two keys together.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(MiboTownEvents::kVisitedStudioKey), "Y");
  EXPECT_FALSE(MiboTownStore::CurrentEnteredStoreID().has_value()) << "nobody was inside: the player stays out";
}

}  // namespace
}  // namespace Plimora
