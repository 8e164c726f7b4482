// The farm's three session messages between the host's client and its guests' copies.
#include "plimora/games/MiboFarmTreeManager.h"

#include <gtest/gtest.h>

#include "plimora/games/FarmBlueprints.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionObjectsTesting.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

constexpr std::int32_t kFarmHost = 7001;
constexpr std::int32_t kFarmOther = 7002;

// The app's client opened the session and holds the guest manager; another user hosts the town
// (kFarmHost) and a third client (kFarmOther) is a guest like the app's user.
class MiboFarmGuestTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    SessionObjectsTest::SetUp();
    FarmBlueprints::Register();
    townBundle = UI::Testing::LoadTownBundle();
    ASSERT_NE(townBundle, nullptr);
    SignInWith(AvatarSave{});
    app = JoinApp();
    own = OnlyOn<SessionGuestManager>(app);
    ASSERT_NE(own, nullptr);
    // Each copy is the app's guest manager as that peer's client holds it, so a call through it
    // goes out as that peer's message.
    onHost = CopyOn(JoinPeer(kFarmHost), own);
    onOther = CopyOn(JoinPeer(kFarmOther), own);
    ASSERT_TRUE(onHost && onOther);
    // Names the host once both peers have joined; this is what sets a message sent through onHost
    // apart from one sent through onOther.
    SessionManager::Instance()->SetHostUserSeqNo(kFarmHost);
  }
  void TearDown() override {
    // SetUp can stop at an assertion before the bundle is loaded, and TearDown runs all the same.
    if (townBundle) townBundle->Unload(true);
    SessionObjectsTest::TearDown();
  }
  // The farm's registry with its soils, as the building's interior holds it.
  static MiboFarmTreeManager* MakeRegistry(int soils) {
    Engine::GameObject* object = Engine::GameObject::Create(MiboFarmTreeManager::kObjectName);
    // Kept inactive while it is put together, so the registry becomes active only when its soils
    // are already beneath it.
    object->SetActive(false);
    for (int i = 0; i < soils; ++i)
      Engine::GameObject::Create("Soil" + std::to_string(i), object->transform())->AddComponent<Soil>();
    auto* registry = object->AddComponent<MiboFarmTreeManager>();
    object->SetActive(true);
    return registry;
  }

  std::shared_ptr<Engine::AssetBundle> townBundle;
  Engine::NetworkRunner* app = nullptr;
  SessionGuestManager* own = nullptr;
  SessionGuestManager* onHost = nullptr;
  SessionGuestManager* onOther = nullptr;
};

TEST_F(MiboFarmGuestTest, TheHostsFarmReachesTheGuestsAndNoOtherClientsDoes) {
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  MiboFarmTreeManager* farm = MakeRegistry(2);
  ASSERT_EQ(farm->soils.size(), 2u);
  onOther->OnPlantTreeguestFarmRpc(1, MiboFarmTreeType::Apple);
  // Something that must not happen cannot be waited for, so the message gets a fixed time in which
  // it could have arrived.
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(farm->soils[1]->tree, nullptr);

  onHost->OnPlantTreeguestFarmRpc(1, MiboFarmTreeType::Apple);
  onHost->OnPlantTreeguestFarmRpc(7, MiboFarmTreeType::Coffee);  // no such soil: nothing
  ASSERT_TRUE(TickUntil([&] { return farm->soils[1]->tree != nullptr; }));
  MiboFarmTree* tree = farm->soils[1]->tree.get();
  EXPECT_EQ(tree->treeType, MiboFarmTreeType::Apple);
  // The tree's id equals the index of its soil, the same 1 that the animation messages below pass.
  EXPECT_EQ(tree->Id(), 1);
  EXPECT_FALSE(farm->soils[1]->_sign) << "a bare soil of the test";
  TreeAnimatorHandler* animation = tree->animatorHandler.get();
  onHost->OnPlayDefaultTreeAnimationGuestFarmRpc(1, 2);
  onHost->OnUpdateGuestFarmAnimationRpc(1, TreeAnimatorHandler::BUG_SICK);
  EXPECT_TRUE(TickUntil([&] {
    return animation->LastIdleLevel() == 2 && animation->LastParameter() == TreeAnimatorHandler::BUG_SICK;
  }));
  EXPECT_EQ(tree->CurrentLevel(), 2);
  // The neighbouring soil stays bare: the message plants only at the index it names.
  EXPECT_EQ(farm->soils[0]->tree, nullptr);
}

TEST_F(MiboFarmGuestTest, TheHostTellsItsGuestsOfPlantingGrowthAndTriggersButNotOfGrowAndNotItself) {
  SessionManager::Instance()->SetHostUserSeqNo(-1);  // the app's user hosts its own farm
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  MiboFarmTreeManager* farm = MakeRegistry(1);
  farm->soils[0]->PlantTree(MiboFarmTreeType::Coffee);
  ASSERT_NE(farm->soils[0]->tree, nullptr);
  TreeAnimatorHandler* tree = farm->soils[0]->tree->animatorHandler.get();
  // Planting may set parameters of its own, so the count after it is the baseline.
  const int planted = tree->ParametersSet();
  tree->SetAnimation(TreeAnimatorHandler::GROW);  // never sent
  tree->SetAnimation(TreeAnimatorHandler::WATER_SICK);
  // Both SetAnimation calls act on the host's own tree, making 2. Only WATER_SICK is sent, and the
  // two other clients run in this process against the same farm, so each adds 1: planted + 4. Had
  // GROW been sent as well, the count would go on to planted + 6.
  ASSERT_TRUE(TickUntil([&] { return tree->ParametersSet() == planted + 4; }))
      << "the host's own two and the two others' runs";
  // The wait above ends as soon as the count fits, so a surplus run would show only after this
  // pause.
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(tree->ParametersSet(), planted + 4) << "the sender does not apply its own message";
  // The other clients reach this same soil, so a second tree planted by the host's message would
  // be counted here.
  EXPECT_EQ(farm->soils[0]->transform()->childCount(), 1) << "the host's soil holds one tree";
}

}  // namespace
}  // namespace Plimora
