/*
 * Pins down what clients of one session must agree on: the place of each networked property in its
 * block and the number of each call. Both are read from the registered prefabs, so no session is
 * needed for them. The last test does run one, with the app and a peer, and follows a pose from
 * the owner's FetchTransform to the SyncTransform of the copy.
 */
#include "plimora/session/SessionController.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/physics/Rigidbody.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionMediaController.h"
#include "plimora/session/SessionPetController.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

// Where each property starts in the block, and the block's size: the wire layout every client
// of a session must agree on.
struct Layout {
  const char* path;
  // The size of the whole block, with the inherited pose words counted in.
  int words;
  std::map<std::string, int> offsets;
};

// Null stands for a path that is not registered as well as for a prefab without a networked part.
const Engine::NetworkBehaviour* NetworkedPart(const char* path) {
  const Engine::GameObject* prefab = Engine::NetworkPrefabTable::Find(path);
  return prefab ? prefab->GetComponent<Engine::NetworkBehaviour>() : nullptr;
}

class SessionControllerTest : public Testing::SessionObjectsTest {};

TEST_F(SessionControllerTest, EveryClassKeepsItsBlockBaseFirstInDeclarationOrder) {
  // The position takes words 0 to 2, the rotation 3 to 6 and the scale 7 to 9, so the first
  // property of a derived class starts at 10.
  const std::map<std::string, int> pose = {{"ObjectPos", 0}, {"ObjectRotation", 3}, {"ObjectScale", 7}};
  auto with = [&](std::map<std::string, int> own) {
    own.insert(pose.begin(), pose.end());
    return own;
  };
  // An offset is the sum of the sizes before it, so a property that is added, moved or resized
  // shifts all that follow. Equal names need not have equal sizes: UserSeqNo fills 18 words in the
  // avatar, from 32 to 50, but one in the spawner, from 11 to 12. The last property runs to the
  // end of the block: the pet's AnimationHash starts at 14 and ends at 32, which is 18 words.
  const Layout layouts[] = {
      {Avatar::kBlueprint, 329,
       with({{"EmotionHash", 10}, {"TubeIndex", 11}, {"Nickname", 12}, {"IsBoard", 30}, {"CarIndex", 31},
             {"UserSeqNo", 32}, {"HairIdx", 50}, {"BottomIdx", 51}, {"TopIdx", 52}, {"Accessories", 53},
             {"ShoesIdx", 260}, {"AvatarIdx", 261}, {"MaskIdx", 262}, {"IsSecret", 263},
             {"AvatarCostumeSetPath", 264}})},
      {SessionNetworkPrefabs::kSpawner, 30, with({{"AvatarIndex", 10}, {"UserSeqNo", 11}, {"Nickname", 12}})},
      {"Essentials/Blueprints/Pets/MiboPet_14_Shepherd", 32,
       with({{"Necklase", 10}, {"Cap", 11}, {"Cloth", 12}, {"Shoes", 13}, {"AnimationHash", 14}})},
      {SessionNetworkPrefabs::kGuestManager, 0, {}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.path);
    const Engine::NetworkBehaviour* part = NetworkedPart(layout.path);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->WordCount(), layout.words);
    std::map<std::string, int> offsets;
    // Whole maps are compared, so a missing or an extra property fails the test as well as a moved
    // one.
    for (const Engine::NetworkedProperty* property : part->Properties()) offsets[property->Name()] = property->Offset();
    EXPECT_EQ(offsets, layout.offsets);
  }
  // The marker of networked media objects puts nothing of its own on the wire.
  Engine::GameObject* media = Engine::GameObject::Create("MediaScreen");
  media->AddComponent<Engine::NetworkObject>();
  const SessionMediaController* marker = media->AddComponent<SessionMediaController>();
  EXPECT_EQ(marker->WordCount(), 0);
  EXPECT_TRUE(marker->Rpcs().empty());
}

TEST_F(SessionControllerTest, CallsAreNumberedInTheTablesOrder) {
  const std::vector<std::pair<const char*, int>> calls = {
      {Avatar::kBlueprint, 1}, {SessionNetworkPrefabs::kSpawner, 1},
      {"Essentials/Blueprints/Pets/MiboPet_01_JRTerrier", 2}, {SessionNetworkPrefabs::kGuestManager, 12}};
  for (const auto& [path, count] : calls) {
    SCOPED_TRACE(path);
    const Engine::NetworkBehaviour* part = NetworkedPart(path);
    ASSERT_EQ(static_cast<int>(part->Rpcs().size()), count);
    // Numbers start at 1 and leave no gaps, so the twelve calls of the guest manager are 1 to 12.
    for (int i = 0; i < count; ++i) EXPECT_EQ(part->Rpcs()[std::size_t(i)]->Number(), i + 1);
  }
  // The loop shows that the numbers are consecutive, not which call has which. These three tie
  // names to numbers: a call put in before OnJoinedUserRpc would turn its 11 into 12.
  const auto* guests = static_cast<const SessionGuestManager*>(NetworkedPart(SessionNetworkPrefabs::kGuestManager));
  EXPECT_EQ(guests->InteractDoorRpc.Number(), 1);
  EXPECT_EQ(guests->OnJoinedUserRpc.Number(), 11);
  EXPECT_EQ(guests->MoveToTeacherRpc.Number(), 12);
}

TEST_F(SessionControllerTest, TheOwnersPoseReachesTheOthersInThousandthsWithTheWorldScaleWhenAsked) {
  SignInWith(AvatarSave{});
  Engine::NetworkRunner* app = JoinApp();
  Engine::NetworkRunner* peer = JoinPeer(7001);
  auto* pet = Spawn<SessionPetController>(peer, "Essentials/Blueprints/Pets/MiboPet_01_JRTerrier");
  ASSERT_NE(pet, nullptr);
  // The parent's scale of 2 and the local (0.5, 1, 1) give a world scale of (1, 2, 2). With
  // _useLocalScale off that is what FetchTransform writes, and SyncTransform puts it on the copy
  // as its local scale.
  Engine::GameObject* parent = Engine::GameObject::Create("Scaled");
  parent->transform()->SetLocalScale({2, 2, 2});
  pet->transform()->SetParent(parent->transform(), false);
  pet->transform()->SetLocalScale({0.5f, 1, 1});
  pet->_useLocalScale = false;
  // Only the pose is shared here: the owner's pet is held where it is put.
  if (auto* body = pet->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
  // The values have more than three decimals on purpose: 1.2345 arrives as 1.235 and -0.0005 as
  // -0.001.
  pet->transform()->SetPosition({1.2345f, -0.0005f, 1});
  SessionPetController* copy = CopyOn(app, pet);
  ASSERT_NE(copy, nullptr);
  // An x other than 0 is the sign that the owner's pose has arrived.
  ASSERT_TRUE(TickUntil([&] { return copy->transform()->position().x != 0; }));
  EXPECT_FLOAT_EQ(copy->transform()->position().x, 1.235f);
  EXPECT_FLOAT_EQ(copy->transform()->position().y, -0.001f);
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1) << "the world scale, put on as the local one";
  EXPECT_FLOAT_EQ(copy->transform()->localScale().y, 2);
}

}  // namespace
}  // namespace Plimora
