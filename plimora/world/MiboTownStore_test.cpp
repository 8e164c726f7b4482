/*
 * Walks a player in and out of town stores against the dev backend and checks position, camera,
 * canvases, events, interactions and usage reports. The fixture signs in, loads the town and lays
 * a ground; a test then makes a store, asks it to go in or out and steps frames until the entered
 * store changes. Indoor templates are registered before a store looks one up by its path. The
 * entered store is static state shared by the stores of a test, so a test that makes several
 * leaves one before it enters the next.
 */
#include "plimora/world/MiboTownStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/assets/PlaceLayout.h"
#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Utility.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/IInteraction.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

constexpr const char* kShopIndoor = "Blueprints/Test/Indoors/MiboShop";
// Built exactly like the shop's part. The last piece of its path equals
// MiboTownStore::kCanvaslessIndoor, so a difference between the two inside can come from the name
// alone.
constexpr const char* kFarmIndoor = "Blueprints/Test/Indoors/RozezoDaviDuva";

// Compares axis by axis because only the height needs slack: a player resting at y -499.1 passes
// for -499, while a sideways drift of 0.01 fails.
void ExpectAt(const Engine::Vector3& actual, const Engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 0.15f);  // standing on the floor, its skin apart
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// An indoor part: a spawn point one unit up on its floor, a canvas of its own and an exit trigger
// without a volume.
void RegisterIndoor(const char* path) {
  Engine::Blueprints::Register(path, [](Engine::GameObject& root) {
    auto* indoor = root.AddComponent<MiboTownIndoor>();
    indoor->_spawnPoint = Engine::GameObject::Create("Spawn", root.transform())->transform();
    indoor->_spawnPoint->SetLocalPosition({0, 1, 0});
    indoor->_childCanvases = {UI::UIBuild::Child("IndoorCanvas", root.transform(), {100, 100})};
    Engine::GameObject* floor = Engine::GameObject::Create("Floor", root.transform());
    floor->transform()->SetLocalPosition({0, 0.5f, 0});  // its top carries the spawn point
    floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    Engine::GameObject* exit = Engine::GameObject::Create("Exit", root.transform());
    // Ten units to the side of the spawn point, so arriving inside does not touch the exit, yet
    // still over the floor, which reaches 20 units each way.
    exit->transform()->SetLocalPosition({10, 0, 0});
    exit->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    indoor->_exitTriggerCollider = exit;
  });
}

// A spot the player stands at; counts its starts and finishes.
class Counter : public Engine::Behaviour, public IInteraction {
 public:
  void OnStartInteraction() override { ++starts; }
  void OnFinshInteraction() override { ++finishes; }
  int starts = 0;
  int finishes = 0;
};

// Adds a signed-in player, a loaded town and a ground to the town fixture. Stores are left to the
// tests, which need different templates.
class MiboTownStoreTest : public Testing::MiboTownTest {
 protected:
  // The order matters. A signed-out town asks for nothing, so sign-in comes first, and the town's
  // answer is scripted before the scene load that starts the lookup. Otherwise the wait for the
  // town file would run out.
  void SetUp() override {
    MiboTownTest::SetUp();
    RegisterIndoor(kShopIndoor);
    RegisterIndoor(kFarmIndoor);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ServeTown({"N", "N", "N", "N"});
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
    player = client->Player();
    townCanvas = UI::UIBuild::Child("TownCanvas", nullptr, {1920, 1080});
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    // A box one unit high centred at -0.5 has its top at y 0, the height expected of a player
    // outdoors. Its width of 1000 reaches x -500, well past the stores at -300.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
  }
  // Entries into a space, as the usage log receives them.
  std::vector<std::string> SpaceReports() const {
    std::vector<std::string> out;
    // The code filter leaves out other kinds of usage. A matching request without a space code
    // still adds an empty entry, so it shows up as a wrong value and not as a shorter list.
    for (const auto& r : backend.Requests("Usage/CreateUserSpaceUsage"))
      if (r.Field("usageCode") == "2301") out.push_back(r.Field("spaceCode").value_or(""));
    return out;
  }
  // A store at (-300, 0, 0) of the kind, with its indoor template when one is named.
  MiboTownStore* MakeStore(const char* indoorPath, TownIndoors kind = TownIndoors::MiboShop) {
    Engine::GameObject* object = Engine::GameObject::Create("Store");
    object->SetActive(false);  // wakes with its references set
    object->transform()->SetPosition({-300, 0, 0});
    auto* store = object->AddComponent<MiboTownStore>();
    store->_outdoorSpawnPoint = Engine::GameObject::Create("Outdoor", object->transform())->transform();
    store->_outdoorSpawnPoint->SetLocalPosition({0, 0, 10});
    store->_indoorSpawnPoint = Engine::GameObject::Create("IndoorSpawn", object->transform())->transform();
    // Set in world space, 50 units under the door. The player arrives here when the store has no
    // indoor part to supply a spawn point.
    store->_indoorSpawnPoint->SetPosition({-300, -50, 0});
    // Stays at the origin without a parent here. The store itself moves it to its slot, which the
    // first test reads back as (0, -500, 0).
    store->_indoorTransform = Engine::GameObject::Create("IndoorRoot")->transform();
    if (indoorPath) store->_indoorBlueprint = Engine::Blueprints::Get(indoorPath);
    store->_indoorType = kind;
    store->_townCanvas = townCanvas;
    Engine::GameObject* door = Engine::GameObject::Create("Door", object->transform());
    auto* doorTrigger = door->AddComponent<Engine::BoxCollider>();
    doorTrigger->SetIsTrigger(true);
    store->enterTriggerCollider = doorTrigger;
    store->enterTriggerArrowObject = Engine::GameObject::Create("Arrow", object->transform());
    const std::pair<Engine::Event<>*, const char*> named[] = {{&store->OnGoInsideStartEvent, "in-start"},
                                                              {&store->OnGoInsideDoneEvent, "in-done"},
                                                              {&store->OnGoOutsideStartEvent, "out-start"},
                                                              {&store->OnGoOutsideDoneEvent, "out-done"}};
    // Stores made in the same test append to the one list, in the order their events fire. The
    // capture copies the name because a structured binding cannot be captured directly before
    // C++20.
    for (const auto& [event, name] : named) event->Add([this, name = name] { events.push_back(name); });
    object->SetActive(true);
    // Activation has run Awake and so Init; this frame gives Start its turn before the test uses
    // the store.
    engine.Frames(1);
    return store;
  }
  // Compares pointers, so it is false when the player is outdoors and also when another store is
  // the entered one.
  bool Inside(const MiboTownStore* store) const { return MiboTownStore::CurrentEnteredStore() == store; }

  Player* player = nullptr;
  Engine::RectTransform* townCanvas = nullptr;
  std::vector<std::string> events;
};

// One full round trip with fades, where each direction is asked for twice. A repeat that was not
// ignored would show as a second indoor part or as extra names in the event list.
TEST_F(MiboTownStoreTest, EnteringFadesIntoTheIndoorPartAtItsSlotAndLeavingBringsThePlayerOut) {
  MiboTownStore* store = MakeStore(kShopIndoor);
  ExpectAt(store->_indoorTransform->position(), {0, -500, 0});
  // Drops what the town's load sent, so that the first space report read below belongs to this
  // entry.
  backend.ClearRecorded();

  store->OnGoInsideStore();
  store->OnGoInsideStore();  // a second entry while the first runs
  engine.Frames(10);
  EXPECT_FALSE(Inside(store)) << "the screen is still fading out";
  EXPECT_EQ(store->_indoorTransform->childCount(), 0);
  ASSERT_TRUE(engine.FramesUntil([&] { return Inside(store); }, 300));
  ASSERT_EQ(store->_indoorTransform->childCount(), 1) << "one indoor part";
  MiboTownIndoor* indoor = store->indoorScript();
  ASSERT_NE(indoor, nullptr);
  EXPECT_EQ(indoor->Store(), store);
  // The slot at y -500 plus the template's spawn point one unit up gives -499.
  ExpectAt(player->transform()->position(), {0, -499, 0});
  EXPECT_TRUE(player->IsInStore());
  EXPECT_EQ(client->CameraController()->CurrentCameraState(), CameraController::CameraState::FirstPerson);
  EXPECT_EQ(indoor->_childCanvases[0]->parent(), townCanvas->transform()) << "its canvas lies on the town canvas";
  EXPECT_EQ(MiboTownStore::CurrentEnteredStoreID(), store->ID());
  EXPECT_EQ(events, (std::vector<std::string>{"in-start", "in-done"}));
  // Reports travel over the network and arrive on the wall clock, so counting simulated frames
  // would not be enough here.
  ASSERT_TRUE(FramesUntilReply([&] { return !SpaceReports().empty(); }));
  EXPECT_EQ(SpaceReports().front(), Utility::GetSpaceCodeBySpaceName("MiboShop"));

  backend.ClearRecorded();
  // The first exit is asked for through the indoor part and the second through the store, so both
  // ways in are used and the guard has to hold across them.
  indoor->OnGoOutsideStore();
  store->OnGoOutsideStore();  // a second exit while the first runs
  // Waits for both signs, so the checks below do not depend on whether the entered store is
  // cleared before or after the last event.
  ASSERT_TRUE(engine.FramesUntil([&] { return !Inside(store) && events.size() == 4; }, 300));
  EXPECT_EQ(events, (std::vector<std::string>{"in-start", "in-done", "out-start", "out-done"}));
  // The outdoor point lies at (0, 0, 10) from a store at (-300, 0, 0).
  ExpectAt(player->transform()->position(), {-300, 0, 10});
  EXPECT_FALSE(player->IsInStore());
  EXPECT_FALSE(MiboTownStore::CurrentEnteredStoreID().has_value());
  // Allows for a removal that takes effect at the end of the frame.
  engine.Frames(1);
  EXPECT_EQ(store->_indoorTransform->childCount(), 0) << "the indoor part is gone";
  ASSERT_TRUE(FramesUntilReply([&] { return !SpaceReports().empty(); }));
  // The same space code the town reports when it starts.
  EXPECT_EQ(SpaceReports().back(), "2101");
}

// Enters and force-leaves three stores that differ in their indoor template alone. With a part the
// player lands on its spawn point, without one on the store's own indoor spawn point.
TEST_F(MiboTownStoreTest, OnlyAStoreWithAnIndoorPartOtherThanTheFarmShowsTheTownCanvasesInside) {
  const struct Case {
    const char* name;
    const char* indoor;
    bool mainCanvasShown;
    Engine::Vector3 spawn;
  } cases[] = {{"shop", kShopIndoor, true, {0, -499, 0}},
               {"farm", kFarmIndoor, false, {0, -499, 0}},
               {"no indoor part", nullptr, false, {-300, -50, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiboTownStore* store = MakeStore(c.indoor);
    store->OnGoInsideStoreImmediate();
    // Three frames are far too few for a fade: the first test is still fading after ten.
    ASSERT_TRUE(engine.FramesUntil([&] { return Inside(store); }, 3)) << "no fades, no waits";
    EXPECT_EQ(client->MainCanvas()->activeSelf(), c.mainCanvasShown);
    EXPECT_TRUE(client->UserPointUI()->activeSelf()) << "the coin display stays";
    ExpectAt(player->transform()->position(), c.spawn);
    store->GoToOutSideByForce(true);
    EXPECT_FALSE(player->IsInStore());
    EXPECT_EQ(MiboTownStore::CurrentEnteredStore(), nullptr);
    ExpectAt(player->transform()->position(), c.spawn);  // not moved by a forced exit
    engine.Frames(1);
    EXPECT_EQ(store->_indoorTransform->childCount(), 0);
    // Shows the canvases again for the next round. Without this the last case would find them
    // hidden by the farm and pass even if its own store hid nothing.
    MiboTown::Instance()->ActivateAllCanvases();
  }
}

TEST_F(MiboTownStoreTest, ThePlayersColliderInTheIndoorExitLeavesTheStore) {
  MiboTownStore* store = MakeStore(kShopIndoor);
  store->OnGoInsideStoreImmediate();
  ASSERT_TRUE(engine.FramesUntil([&] { return Inside(store); }, 3));
  // Gives the new indoor part a frame to set up its exit before the test looks for the trigger
  // area there.
  engine.Frames(1);
  auto* exitArea = store->indoorScript()->_exitTriggerCollider->GetComponent<TriggerArea>();
  ASSERT_NE(exitArea, nullptr) << "the exit trigger got a volume";
  EXPECT_EQ(exitArea->_tagsToDetect, (std::vector<std::string>{"PlayerCollider"}));

  // The client's player is the collider that walks in.
  ASSERT_TRUE(player->gameObject()->CompareTag(TriggerArea::kPlayerColliderTag));
  player->playerController->MovePosition(*store->indoorScript()->_exitTriggerCollider->transform(), false);
  // Going in has already added two names, so the third, at index 2, is the first one from the
  // exit.
  ASSERT_TRUE(engine.FramesUntil([&] { return events.size() >= 3; }, 100));
  EXPECT_EQ(events[2], "out-start");
  // This exit runs with its fades, hence the far larger frame limit than for the immediate entry.
  ASSERT_TRUE(engine.FramesUntil([&] { return !Inside(store); }, 300));
}

// Uses the registered store template in place of MakeStore and calls no entry or exit method: both
// ways are started by moving the player into a trigger.
TEST_F(MiboTownStoreTest, ThePlayerWalkingThroughAShippedStoresDoorGoesIn) {
  TownPlaceBlueprints::Register();
  Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(TownPlaceBlueprints::kStore));
  made->transform()->SetPosition({-300, 0, 0});
  Engine::PlaceNode node;
  node.name = "MiboShop";
  TownPlaceBlueprints::ApplyFields(*made, node);
  auto* store = made->GetComponent<MiboTownStore>();
  // The canvas belongs to the test's scene, so the template cannot bring it along and it is set by
  // hand.
  store->_townCanvas = townCanvas;
  engine.Frames(1);
  ASSERT_NE(store->enterTriggerCollider, nullptr);
  EXPECT_EQ(store->enterTriggerCollider->gameObject(), made) << "the door's own trigger, not the template's";

  player->playerController->MovePosition(Engine::Vector3{-300, 0, -3.6f}, Engine::Quaternion::identity(), false);
  ASSERT_TRUE(engine.FramesUntil([&] { return Inside(store); }, 300));
  EXPECT_LT(player->transform()->position().y, -100) << "the shop's indoor lies at its slot, under the town";
  engine.Frames(1);

  // Out through the indoor's way out, onto the town at the door.
  player->playerController->MovePosition(*store->indoorScript()->_exitTriggerCollider->transform(), false);
  // Also waits for the exit routine to end, since the player's final position is compared next.
  ASSERT_TRUE(engine.FramesUntil([&] { return !Inside(store) && !store->IsMoving(); }, 300));
  const Engine::Vector3 outside = store->outdoorSpawnPoint()->position();
  // The expected point is read from the store because the template places it, and half a unit of
  // slack covers the landing.
  EXPECT_LT(Engine::Vector3::Distance(player->playerController->transform()->position(), outside), 0.5f);
}

TEST_F(MiboTownStoreTest, AStoreWakingWhileThePlayerIsInsideKeepsTheEnteredStoreAndEducationTownsShutTheDoor) {
  MiboTownStore* store = MakeStore(kShopIndoor);
  store->OnGoInsideStoreImmediate();
  ASSERT_TRUE(engine.FramesUntil([&] { return Inside(store); }, 3));
  const MiboTownStoreID entered = store->ID();
  MakeStore(kShopIndoor);  // as after a scene load with the player still inside
  ASSERT_TRUE(MiboTownStore::CurrentEnteredStoreID().has_value());
  // Compares the engine ids directly. The ids' own equality also accepts equal placed ids, and two
  // stores without an editable object both have -1, so it could not tell the entered store from
  // the new one.
  EXPECT_EQ(MiboTownStore::CurrentEnteredStoreID()->InstanceID, entered.InstanceID);
  store->GoToOutSideByForce(true);
  MakeStore(kShopIndoor);
  // The counterpart of the check above: with the player outside, a waking store leaves no entered
  // id behind.
  EXPECT_FALSE(MiboTownStore::CurrentEnteredStoreID().has_value());

  EXPECT_TRUE(store->enterTriggerArrowObject->activeSelf());
  // Has to exist before the next store is made, because that store decides while waking and
  // starting whether its door is open. The arrow check just before shows the normal state.
  Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  MiboTownStore* shut = MakeStore(kShopIndoor);
  EXPECT_FALSE(shut->enterTriggerArrowObject->activeSelf()) << "stores are not entered in education towns";
  EXPECT_FALSE(shut->enterTriggerCollider->enabled());
}

TEST_F(MiboTownStoreTest, GoingInFinishesTheCurrentInteractionAndClearsTheTownRowUntilThePlayerIsOutAgain) {
  MiboTownStore* store = MakeStore(kShopIndoor);
  TownInteractionBtnGroup* row = MakeTownRow();
  ASSERT_TRUE(row->TownEditBtn()->gameObject()->activeSelf());
  // Shown by hand, so the check inside proves that going in hides it and not that it was hidden
  // all along.
  row->_groundTwinBtn->SetActive(true);
  InteractionModule* picker = player->interactionModule.get();
  auto* spot = Engine::GameObject::Create("Counter")->AddComponent<Counter>();
  picker->SetInteraction(spot);
  ASSERT_EQ(spot->starts, 1);

  store->OnGoInsideStore();
  // No frame has run since the call, so this and the next two checks prove that the interaction
  // ends, and new ones are blocked, within the call itself.
  EXPECT_EQ(spot->finishes, 1) << "its buttons go before the fade";
  EXPECT_EQ(picker->CurrentInteraction(), nullptr);
  EXPECT_FALSE(picker->CanInteract());
  ASSERT_TRUE(engine.FramesUntil([&] { return Inside(store); }, 300));
  EXPECT_FALSE(row->TownEditBtn()->gameObject()->activeSelf()) << "no town editing inside";
  EXPECT_FALSE(row->_groundTwinBtn->activeSelf());
  EXPECT_TRUE(picker->CanInteract());
  EXPECT_TRUE(picker->isActiveAndEnabled());

  store->OnGoOutsideStore();
  ASSERT_TRUE(engine.FramesUntil([&] { return !Inside(store); }, 300));
  EXPECT_TRUE(row->TownEditBtn()->gameObject()->activeSelf()) << "back in the town, editing is offered again";
  EXPECT_TRUE(picker->CanInteract());
}

// Only the pair that differs in both ids is unequal. The match does not carry over: 5/10 equals
// 6/10 and 6/10 equals 6/11, yet 5/10 and 6/11 differ.
TEST(MiboTownStoreIDTest, EitherIdAlikeNamesTheSameStore) {
  const struct Case {
    MiboTownStoreID a, b;
    bool same;
  } cases[] = {{{-1, 10}, {-1, 20}, true}, {{5, 10}, {6, 10}, true}, {{5, 10}, {6, 11}, false}, {{5, 1}, {5, 2}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a.PlacedID) + "/" + std::to_string(c.a.InstanceID));
    EXPECT_EQ(c.a == c.b, c.same);
  }
}

}  // namespace
}  // namespace Plimora
