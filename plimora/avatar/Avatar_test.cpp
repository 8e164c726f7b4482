/*
 * Drives real Avatar bodies, instantiated from their blueprint, and judges them by what ends up in
 * the transform tree, on the skinned meshes, in the log and in the raised events. The base fixture
 * registers the catalogue and the body blueprint, then Body() hands out a new body per call. The
 * derived fixtures run that set-up first and add what their tests need: one costume set, or car
 * templates and a layer name. Table-driven tests run each row on a body of its own where slots are
 * filled, so rows cannot leak into one another.
 */
#include "plimora/avatar/Avatar.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/physics/LayerMask.h"
#include "plimora/avatar/AvatarCostumeSet.h"
#include "plimora/avatar/MiboGarage.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

// The names of a slot's items, in child order.
std::vector<std::string> Items(const Engine::Transform* root) {
  std::vector<std::string> names;
  // Callers compare the whole list, so a leftover or doubled item fails a test just as a wrong one
  // does.
  for (const Engine::Transform* child : root->children()) names.push_back(child->gameObject()->name());
  return names;
}

class AvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration has to come before Body(), which loads the body by its blueprint path.
    Testing::RegisterCatalogue();
    Avatar::RegisterBlueprint();
  }
  Avatar* Body(std::int32_t avatarId = 0) {
    Avatar* body = Engine::Instantiate(Engine::Resources::Load<Avatar>(Avatar::kBlueprint));
    // The id is set before a test fills slots, because an index of 0 can depend on it: shoes 0 on
    // avatar 1 gives Shoes4.
    body->SetAvatarId(avatarId);
    return body;
  }
  Engine::Transform* Bone(Avatar* body, const std::string& name) { return body->BonesMap().at(name).get(); }

  // Constructed with the fixture, so it exists before SetUp runs and outlives the test body.
  Engine::TestEngine engine;
};

TEST_F(AvatarTest, ClothingSlotsTakeTheirDefaultsAndBindToTheBodysSkeleton) {
  // One row: set fills the slot, slot reads it back, items is the full expected content, and bound
  // says whether the item's skin must point at the body's bones.
  struct Case {
    const char* name;
    std::function<void(Avatar&)> set;
    std::function<Engine::Transform*(Avatar&)> slot;
    std::vector<std::string> items;
    bool bound;
  };
  // Index 0 differs by slot: hair 0 leaves the slot empty, while top 0 and bottoms 0 fall back to
  // item 1 and shoes 0 takes the default of the avatar.
  const Case cases[] = {
      {"hair 0", [](Avatar& a) { a.SetHair(0); }, [](Avatar& a) { return a._hairRoot.get(); }, {}, false},
      {"hair 1", [](Avatar& a) { a.SetHair(1); }, [](Avatar& a) { return a._hairRoot.get(); }, {"Hair1(Clone)"}, false},
      {"top 0", [](Avatar& a) { a.SetTop(0); }, [](Avatar& a) { return a._topRoot.get(); }, {"Top1(Clone)"}, true},
      {"top 2", [](Avatar& a) { a.SetTop(2); }, [](Avatar& a) { return a._topRoot.get(); }, {"Top2(Clone)"}, true},
      {"bottoms 0", [](Avatar& a) { a.SetBottoms(0); }, [](Avatar& a) { return a._bottomsRoot.get(); },
       {"Bottoms1(Clone)"}, true},
      {"shoes 0 of avatar 1", [](Avatar& a) { a.SetShoes(0); }, [](Avatar& a) { return a._shoesRoot.get(); },
       {"Shoes4(Clone)"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Avatar* body = Body(1);
    // An item already there goes: a slot holds one item at a time.
    c.set(*body);
    c.set(*body);
    Engine::Transform* slot = c.slot(*body);
    EXPECT_EQ(Items(slot), c.items);
    // Also keeps GetChild(0) below away from the empty slot of the "hair 0" row.
    if (!c.bound) continue;
    auto* skin = slot->GetChild(0)->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    // Compared by pointer: the skin must use this body's own transforms, not others that share
    // their names.
    EXPECT_EQ(skin->rootBone(), Bone(body, "Hips"));
    // An assertion that stops the test, since the next line indexes into the list.
    ASSERT_EQ(skin->bones().size(), 2u);
    EXPECT_EQ(skin->bones()[1].get(), Bone(body, "Spine"));
  }
}

// A skeleton in which "Hand" occurs twice, the second time with a "Finger" below it.
void BuildTwinHandBody(Engine::GameObject& root) {
  auto* avatar = root.AddComponent<Avatar>();
  Engine::Transform* hips = Engine::GameObject::Create("Hips", root.transform())->transform();
  // Spine is created before Arm, so a depth-first walk meets Hips/Spine/Hand before Hips/Arm/Hand.
  Engine::GameObject::Create("Hand", Engine::GameObject::Create("Spine", hips)->transform());
  Engine::Transform* second = Engine::GameObject::Create("Hand", Engine::GameObject::Create("Arm", hips)->transform())->transform();
  Engine::GameObject::Create("Finger", second);
  // The bone map counted in the test begins at Hips; the root object's own name is not among its
  // entries.
  avatar->_hip = hips;
}

// An item whose mesh lists its bones by name only. The list must not be empty, because its first
// entry becomes the root bone.
Engine::GameObject* SkinnedItem(const std::string& name, std::vector<std::string> bones, Engine::Transform* parent) {
  Engine::GameObject* item = Engine::GameObject::Create(name, parent);
  item->AddComponent<Engine::SkinnedMeshRenderer>();
  auto* helper = item->AddComponent<AvatarMeshHelper>();
  // Copied before the next line moves the list away.
  helper->rootBone = bones.front();
  helper->bones = std::move(bones);
  return item;
}

TEST_F(AvatarTest, BonesBindByNameTheFirstMetDepthFirstWinningAndAnUnknownNameLeavesTheItemUnbound) {
  Engine::Blueprints::Register("Test/TwinHandBody", &BuildTwinHandBody);
  Avatar* body = Engine::Instantiate(Engine::Resources::Load<Avatar>("Test/TwinHandBody"));
  Engine::Transform* firstHand = body->transform()->Find("Hips/Spine/Hand");
  // Without this stop, a null hand would compare equal to a null bone further down.
  ASSERT_NE(firstHand, nullptr);
  EXPECT_EQ(body->BonesMap().size(), 4u);  // Hips, Spine, Hand, Arm: the second Hand and its Finger are left out

  struct Case {
    const char* name;
    std::vector<std::string> bones;
    bool bound;
  };
  // "Finger" does exist in the tree, but only below the second Hand, which the map leaves out, so
  // looking it up by name fails.
  const Case cases[] = {{"twin name", {"Hips", "Hand"}, true}, {"under the twin", {"Hips", "Finger"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row, so the last check of a row speaks of its own messages.
    Engine::LogCapture log;
    Engine::GameObject* item = Engine::GameObject::Create("Item");
    // The sleeve hangs below the shirt, which shows that SetBones reaches nested meshes and not
    // only the item's direct children.
    Engine::GameObject* sleeve = SkinnedItem("Sleeve", c.bones, SkinnedItem("Shirt", c.bones, item->transform())->transform());
    body->SetBones(item);
    for (Engine::GameObject* part : {item->transform()->GetChild(0)->gameObject(), sleeve}) {
      auto* skin = part->GetComponent<Engine::SkinnedMeshRenderer>();
      // One unknown name leaves the whole list empty: Hips is found in the second row and still
      // isn't bound.
      EXPECT_EQ(skin->bones().empty(), !c.bound) << part->name();
      if (c.bound) {
        EXPECT_EQ(skin->bones()[1].get(), firstHand) << part->name();
      }
    }
    EXPECT_EQ(log.Contains(Engine::LogType::Error, "Finger"), !c.bound);
  }
}

TEST_F(AvatarTest, AccessorySlotsFollowTheRecordsMap) {
  using Map = std::map<std::string, std::int32_t>;
  // Both maps go to the same body in turn; a code missing from expected means that its slot must
  // be empty.
  struct Case {
    const char* name;
    Map before, after;
    Map expected;  // slot code to the item it holds
  };
  // The second map replaces the first rather than merging with it. In "replaced and dropped", 2601
  // goes from item 1 to item 3, and 2615 is emptied because the second map doesn't mention it.
  const Case cases[] = {
      {"empty map empties all", {{"2601", 1}, {"2602", 2}, {"2615", 1}}, {}, {}},
      {"earring only empties all", {{"2601", 1}, {"2610", 1}}, {{"2603", 1}}, {}},
      {"replaced and dropped", {{"2601", 1}, {"2615", 1}}, {{"2601", 3}}, {{"2601", 3}}},
      {"0 empties", {{"2601", 1}}, {{"2601", 0}, {"2609", 1}}, {{"2609", 1}}},
      {"all seven", {}, {{"2601", 1}, {"2602", 1}, {"2605", 1}, {"2608", 1}, {"2609", 1}, {"2610", 1}, {"2615", 1}},
       {{"2601", 1}, {"2602", 1}, {"2605", 1}, {"2608", 1}, {"2609", 1}, {"2610", 1}, {"2615", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Avatar* body = Body();
    body->SetAccessories(c.before);
    body->SetAccessories(c.after);
    for (std::string_view code : Avatar::kAccessoryCodes) {
      SCOPED_TRACE(std::string(code));
      auto held = c.expected.find(std::string(code));
      // Builds the instance name from code and index: 2601 with 3 gives "2601_3(Clone)".
      const std::vector<std::string> expected =
          held == c.expected.end()
              ? std::vector<std::string>{}
              : std::vector<std::string>{std::string(code) + "_" + std::to_string(held->second) + "(Clone)"};
      EXPECT_EQ(Items(body->GetAccessoryRoot(code)), expected);
    }
    // 2603 has no single root to return, which is why the "earring only" row expects nothing in
    // the slots looped over above.
    EXPECT_EQ(body->GetAccessoryRoot("2603"), nullptr);
  }
}

class AvatarCostumeTest : public AvatarTest {
 protected:
  void SetUp() override {
    AvatarTest::SetUp();
    for (const char* path : {"Costume/Hair", "Costume/Earring"}) Testing::RegisterItem(path);
    // The only costume item here with bones, so that binding can be checked on a set's top as
    // well.
    Testing::RegisterItem("Costume/Top", "Hips", {"Hips", "Chest"});
    // Three fields are filled, hair, top and left earring, and this is where the 3 in the tests
    // below comes from.
    auto set = std::make_shared<AvatarCostumeSet>();
    set->hair = Engine::Blueprints::Get("Costume/Hair");
    set->top = Engine::Blueprints::Get("Costume/Top");
    set->earing_l = Engine::Blueprints::Get("Costume/Earring");
    // GetKey returns the key first and the type second, while the call below takes the type first.
    auto [key, type] = ResourceManager::GetKey(std::string(AvatarCostumeSet::kFolder) + "Tandem/Anchor", ".asset");
    ResourceManager::TEST_AddBundleAsset(type, key, set);
  }
  // Filled sees only the slots listed here, so a slot added to Avatar has to be added to this list
  // too.
  static std::vector<Engine::Transform*> AllSlots(Avatar& a) {
    return {a._hairRoot.get(),     a._topRoot.get(),      a._bottomsRoot.get(),  a._shoesRoot.get(),
            a._glassesRoot.get(),  a._mufflerRoot.get(),  a._maskRoot.get(),     a._backpackRoot.get(),
            a._beltRoot.get(),     a._capRoot.get(),      a._earringLeft.get(),  a._earringRight.get(),
            a._braceletLeft.get(), a._braceletRight.get(), a._hairpinRoot.get(), a._secretMaskRoot.get()};
  }
  // Counts items, not occupied slots: a slot holding two adds 2, so a doubled slot also breaks an
  // expected 3.
  static int Filled(Avatar& a) {
    int filled = 0;
    for (Engine::Transform* slot : AllSlots(a)) filled += slot->childCount();
    return filled;
  }
};

TEST_F(AvatarCostumeTest, ASetFillsItsSlotsAndEmptiesTheOthersAndAnEmptyPathEmptiesAll) {
  struct Case {
    const char* name;
    std::vector<std::string> paths;
    int filled;
  };
  const Case cases[] = {{"set", {"Tandem/Anchor"}, 3}, {"set then none", {"Tandem/Anchor", ""}, 0},
                        {"missing set", {"Tandem/Nobody"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Avatar* body = Body();
    // The body starts with a top and an accessory. Had the set not replaced the one and cleared
    // the other, the first row would count more than 3.
    body->SetTop(2);
    body->SetAccessories({{"2601", 1}});
    for (const std::string& path : c.paths) body->ApplyCostumeSet(path);
    EXPECT_EQ(Filled(*body), c.filled);
    // The path is kept even when no set was found: "Tandem/Nobody" reads back as asked.
    EXPECT_EQ(body->AvatarCostumeSetPath(), c.paths.back());
    // The checks below need items in the slots, which only the first row has.
    if (c.filled == 0) continue;
    EXPECT_EQ(Items(body->_earringLeft.get()), std::vector<std::string>{"Earring(Clone)"});
    auto* skin = body->_topRoot->GetChild(0)->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->bones()[1].get(), Bone(body, "Chest"));
  }
}

// The networked avatar checks its set every frame: a missing set is looked for once per asking.
TEST_F(AvatarCostumeTest, AMissingSetIsLookedForOncePerAskingNotOnEveryCheck) {
  Avatar* body = Body();
  Engine::LogCapture log;
  body->ApplyCostumeSet("Tandem/Nobody");
  // Measured instead of fixed at 1, since one failed search may log several errors; the later
  // checks compare against this number.
  const int asked = log.Count(Engine::LogType::Error);
  EXPECT_GE(asked, 1) << "the missing set is reported";
  for (int frame = 0; frame < 3; ++frame) body->CheckAvatarCostumeSet();
  EXPECT_EQ(log.Count(Engine::LogType::Error), asked) << "and not again on each check";
  // Repeating the same path counts as a new request, unlike the checks in the loop.
  body->ApplyCostumeSet("Tandem/Nobody");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2 * asked) << "asking again looks again";
  body->ApplyCostumeSet("Tandem/Anchor");
  body->CheckAvatarCostumeSet();
  EXPECT_EQ(Filled(*body), 3) << "a set that is there is put on";
}

TEST_F(AvatarCostumeTest, TheCheckRefillsOnlySlotsThatOverlappingLoadsLeftDoubled) {
  Avatar* body = Body();
  body->ApplyCostumeSet("Tandem/Anchor");
  // A late item load lands beside the costume's top; the hair slot was emptied by hand.
  Engine::Instantiate(Engine::Blueprints::Get("Catalogue/Top1"), body->_topRoot.get());
  // One slot now holds too many items and another none, so the check has to tell the two apart.
  Avatar::DestroyAllChildren(body->_hairRoot.get());
  body->CheckAvatarCostumeSet();
  // Two tops become the costume's one, and the empty hair slot stays empty: a missing item alone
  // does not trigger a refill.
  EXPECT_EQ(Items(body->_topRoot.get()), std::vector<std::string>{"Top(Clone)"});
  EXPECT_TRUE(Items(body->_hairRoot.get()).empty());
}

TEST_F(AvatarTest, TheAnonymousLookHidesTheOutfitAndWearsTheMaskAfterTheIndex) {
  Avatar* body = Body();
  body->SetAccessories({{"2601", 1}});
  body->SetSecretMask(2);
  // The item number is the index plus one, so index 2 wears SecretMask3.
  EXPECT_EQ(Items(body->_secretMaskRoot.get()), std::vector<std::string>{"SecretMask3(Clone)"});
  // The outfit is hidden by switching off the slot roots, which TakeOffMask switches on again
  // below.
  for (Engine::Transform* root : {body->_hairRoot.get(), body->_topRoot.get(), body->_capRoot.get(),
                                  body->_earringLeft.get(), body->_beltRoot.get()})
    EXPECT_FALSE(root->gameObject()->activeSelf()) << root->gameObject()->name();
  EXPECT_TRUE(body->_secretModeBodys[0]->activeSelf());

  body->TakeOffMask();
  EXPECT_TRUE(Items(body->_secretMaskRoot.get()).empty());
  EXPECT_TRUE(body->_capRoot->gameObject()->activeSelf());
  EXPECT_TRUE(body->_topRoot->gameObject()->activeSelf());
  EXPECT_FALSE(body->_secretModeBodys[0]->activeSelf());
}

TEST_F(AvatarTest, TubesAndTheBoardRaiseTheirStates) {
  Avatar* body = Body();
  std::vector<int> tubes;
  std::vector<bool> boards;
  body->OnTubeStateChanged.Add([&](int tube) { tubes.push_back(tube); });
  body->OnBoardStateChanged.Add([&](bool on) { boards.push_back(on); });
  // Lists the visible tubes counted from 1, to match the numbers the event carries.
  auto shown = [&] {
    std::vector<int> out;
    for (int i = 0; i < body->_tubeGroupRoot->childCount(); ++i)
      if (body->_tubeGroupRoot->GetChild(i)->gameObject()->activeSelf()) out.push_back(i + 1);
    return out;
  };

  body->OnHandleTubes(true);
  // Two events arrive: -100 first, then the chosen tube. The stop protects the indexing below.
  ASSERT_EQ(tubes.size(), 2u);
  EXPECT_EQ(tubes[0], -100);
  // The tube is picked at random, so only its range, 1 to 3, can be checked, and that the visible
  // tube is the announced one.
  EXPECT_GE(tubes[1], 1);
  EXPECT_LE(tubes[1], 3);
  EXPECT_EQ(shown(), std::vector<int>{tubes[1]});

  tubes.clear();
  body->ActivateTube(2);
  // Choosing a tube directly raises -100 alone; the 2 shows in the tree but not in the events.
  EXPECT_EQ(tubes, std::vector<int>{-100});
  EXPECT_EQ(shown(), std::vector<int>{2});
  body->OnHandleTubes(false);
  EXPECT_TRUE(shown().empty());

  body->OnActivateSkateBoard(true);
  EXPECT_TRUE(body->SkateBoard()->activeSelf());
  body->OnActivateSkateBoard(false);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(boards, (std::vector<bool>{true, false}));
}

class AvatarCarTest : public AvatarTest {
 protected:
  static constexpr int kMyCarLayer = 9;
  void SetUp() override {
    AvatarTest::SetUp();
    // The layer is known to the engine by name, so the name must be registered before a car is
    // activated.
    Engine::LayerMask::SetLayerName(kMyCarLayer, "MyCar");
    for (const char* path : {"Test/Cars/Car0", "Test/Cars/Car1"})
      Engine::Blueprints::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<MiboCar>();
        // A child object, so that a test can see whether the layer reaches below the car's root.
        Engine::GameObject::Create("Wheel", root.transform());
      });
  }
  MiboGarage* Garage(std::initializer_list<const char*> cars) {
    auto* garage = Engine::GameObject::Create("Garage")->AddComponent<MiboGarage>();
    // The list holds the blueprints' own components as templates. A car's Index is its place in
    // this list, not the number in its path: Car1 alone in a garage becomes car 0.
    for (const char* car : cars) garage->miboCarBlueprints.emplace_back(Engine::Blueprints::Get(car)->GetComponent<MiboCar>());
    return garage;
  }
  // The body the client root's player built for the user (signed out: the default outfit).
  Avatar* OwnBody() {
    Client* client = Client::Instance();
    // The player builds its body over some frames, so up to 10 are run. A failed expectation does
    // not stop the test, and callers must still check for null.
    EXPECT_TRUE(engine.FramesUntil([&] { return client->Player()->CurrentAvatar() != nullptr; }, 10));
    return client->Player()->CurrentAvatar();
  }
  // Filled by the handlers the tests add; each test has its own fixture, so it starts empty.
  std::vector<int> cars;
};

TEST_F(AvatarCarTest, TheOwnBodyRidesOneRandomCarOnItsOwnLayerUntilItGetsOff) {
  Garage({"Test/Cars/Car0", "Test/Cars/Car1"});
  Avatar* body = OwnBody();
  ASSERT_NE(body, nullptr);
  body->OnCarStateChanged.Add([&](int index) { cars.push_back(index); });

  body->ActivateCar(true);
  // The repeat must change nothing: one event and one car are expected after both calls.
  body->ActivateCar(true);
  ASSERT_NE(body->Car(), nullptr);
  ASSERT_EQ(cars.size(), 1u);
  // Which car comes is random, so the event is compared with the car that was made.
  EXPECT_EQ(cars[0], body->Car()->Index);
  EXPECT_EQ(body->GetComponentsInChildren<MiboCar>().size(), 1u);
  EXPECT_EQ(body->Car()->transform()->parent(), body->transform());
  EXPECT_FLOAT_EQ(body->Car()->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(body->AvatarBodyTransform()->localPosition().y, 0.5f);
  EXPECT_EQ(body->Car()->transform()->GetChild(0)->gameObject()->layer(), kMyCarLayer);

  body->ActivateCar(false);
  EXPECT_EQ(body->Car(), nullptr);
  EXPECT_EQ(cars.back(), -1);
  EXPECT_FLOAT_EQ(body->AvatarBodyTransform()->localPosition().y, 0.0f);
}

TEST_F(AvatarCarTest, ARemoteBodyShowsTheCarOfTheOwnersIndex) {
  Garage({"Test/Cars/Car0", "Test/Cars/Car1"});
  Avatar* body = Body();
  body->OnCarStateChanged.Add([&](int index) { cars.push_back(index); });
  body->ActiveCarIndex(1);
  // Asking for the index already shown raises no event, as the full list at the end proves.
  body->ActiveCarIndex(1);
  ASSERT_NE(body->Car(), nullptr);
  EXPECT_EQ(body->Car()->Index, 1);
  // The MyCar layer is for the user's own car; a remote body's car stays off it.
  EXPECT_NE(body->Car()->gameObject()->layer(), kMyCarLayer);
  body->ActiveCarIndex(0);
  EXPECT_EQ(body->Car()->Index, 0);
  body->ActiveCarIndex(-1);
  EXPECT_EQ(body->Car(), nullptr);
  // A change of car passes through -1: 1 for the first, then -1 and 0 for the swap, then -1 for
  // getting off.
  EXPECT_EQ(cars, (std::vector<int>{1, -1, 0, -1}));
}

TEST_F(AvatarCarTest, WithoutAGarageNoCarIsMadeAndOneTemplateAlwaysGivesCarZero) {
  Avatar* body = Body();
  body->OnCarStateChanged.Add([&](int index) { cars.push_back(index); });
  // With no garage, both ways of asking leave the body without a car and raise no event.
  body->ActivateCar(true);
  body->ActiveCarIndex(0);
  EXPECT_EQ(body->Car(), nullptr);
  EXPECT_TRUE(cars.empty());

  MiboGarage* garage = Garage({"Test/Cars/Car1"});
  // Repeated because the pick is random; with one template the only possible index is 0.
  for (int i = 0; i < 5; ++i) {
    MiboCar* car = nullptr;
    EXPECT_EQ(garage->InstantiateRandom(car), 0);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Index, 0);
  }
  // Indexes outside the list give null, on either side: with one template, only 0 is valid.
  EXPECT_EQ(garage->InstantiateFromIndex(1), nullptr);
  EXPECT_EQ(garage->InstantiateFromIndex(-1), nullptr);
}

}  // namespace
}  // namespace Plimora
