/*
 * Runs the app's client and a second phone's client in one process and checks that what happens to
 * the owner's pet shows on the other's copy. Begin signs in, stores a pet record, joins both
 * clients and spawns the pet, so each test calls it first. Tests then change the pet record or
 * drive the owner's pet, and tick until the copy has followed or long enough to show that nothing
 * came.
 */
#include "plimora/session/SessionPetController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetWearTesting.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

constexpr const char* kTerrier = "Essentials/Blueprints/Pets/MiboPet_01_JRTerrier";

// Only the cap is filled in; the other three items stay unset and arrive as 0, so Terrier(4) is
// expected as {0, 4, 0, 0}.
Network::ResSignIn::PetInfo Terrier(std::optional<std::int32_t> cap) {
  Network::ResSignIn::PetInfo info;
  info.petName = "Bori";
  info.petTypeCode = "7301";
  info.petActiveYn = "Y";
  info.petCapAssetSeqNo = cap;
  return info;
}

bool Playing(const Pet* pet, const char* state) {
  auto* animator = pet->GetComponent<Engine::Animator>();
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool Decorated(const Pet* pet, PetDecorationInfo d) {
  const PetDecorationInfo& on = pet->Decoration();
  return on.necklase == d.necklase && on.cap == d.cap && on.cloth == d.cloth && on.shoes == d.shoes;
}

// The user's pet spawned by the app's client, seen by another phone.
class SessionPetControllerTest : public Testing::SessionObjectsTest {
 protected:
  void Begin() {
    SignInWith(AvatarSave{});
    // Stored before the spawn, so that the owner has a record to share from its first network
    // tick.
    Await(PetManager::Instance()->SetPetData(Terrier(4)));
    app = JoinApp();
    peer = JoinPeer(7001);
    // As the player asks for it: through the client's own spawner, on the client's behalf.
    SessionAvatarSpawnerController* spawner = OwnSpawner();
    Engine::GameObject* pet = spawner->SpawnPet(Engine::NetworkPrefabTable::Find(kTerrier));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(spawner->SpawnedPet(), pet);
    owner = pet->GetComponent<SessionPetController>();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->InputAuthority(), app->LocalPlayer());
    remote = CopyOn(peer, owner);
    ASSERT_NE(remote, nullptr);
  }

  Engine::NetworkRunner* app = nullptr;
  Engine::NetworkRunner* peer = nullptr;
  // Two clients' views of one networked object: owner has state authority, remote is the copy on
  // the peer.
  SessionPetController* owner = nullptr;
  SessionPetController* remote = nullptr;
};

TEST_F(SessionPetControllerTest, TheOwnersDecorationsReachTheOthersLateJoinersAndLaterChangesToo) {
  Begin();
  EXPECT_TRUE(TickUntil([&] { return Decorated(remote->Pet(), {0, 4, 0, 0}); }));
  Await(PetManager::Instance()->SetPetData(Terrier(6)));
  EXPECT_TRUE(TickUntil([&] { return Decorated(remote->Pet(), {0, 6, 0, 0}); })) << "applied again, not only at spawn";
  SessionPetController* late = CopyOn(JoinPeer(7002), owner);
  ASSERT_NE(late, nullptr);
  // Checked without ticking further: a late copy must wear the current items as soon as it is
  // spawned, not after a later change.
  EXPECT_TRUE(Decorated(late->Pet(), {0, 6, 0, 0}));
}

TEST_F(SessionPetControllerTest, TheSameAnimatorStateTwiceIsSetTwiceOnTheOthers) {
  Begin();
  // The second round is the real check: the shared name is already "Sit", so only the reset before
  // it makes the copy play it again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    remote->Pet()->OnSetAnimatorState("");  // as if something else had run meanwhile
    owner->Pet()->OnSetAnimatorState("Sit");
    EXPECT_TRUE(PacedUntil([&] { return remote->Pet()->LastAnimatorState() == "Sit"; }));
  }
}

TEST_F(SessionPetControllerTest, AHugAndTheEndOfHidingPlayOnTheOthersOnly) {
  Begin();
  remote->OnHugedRpc();  // only the owner may send it: refused, not even run here
  TickFor(std::chrono::milliseconds(100));
  EXPECT_EQ(remote->Pet()->HugsPlayed(), 0);
  // The events are raised directly, without a real hug or hiding, so a count on the owner's pet
  // could only come from its own RPCs returning to it.
  owner->Pet()->OnStartHugEvent.Invoke();
  owner->Pet()->OnFinishHideEvent.Invoke();
  ASSERT_TRUE(TickUntil([&] { return remote->Pet()->HugsPlayed() == 1 && remote->Pet()->IdlesPlayed() == 1; }));
  // Time for a second delivery to show up, which would raise the count above 1.
  TickFor(std::chrono::milliseconds(100));
  EXPECT_EQ(remote->Pet()->HugsPlayed(), 1);
  EXPECT_EQ(owner->Pet()->HugsPlayed(), 0) << "the owner's pet hugs by itself";
  EXPECT_EQ(owner->Pet()->IdlesPlayed(), 0);
}

TEST_F(SessionPetControllerTest, TheOthersCopyWearsTheItemModelsAndPlaysTheOwnersHugAndHiding) {
  Begin();
  Network::ResSignIn::PetInfo dressed = Terrier(2201);
  // The collar is the necklase value, the first of the four, hence {2101, 2201, 2301, 2401} below.
  dressed.petCollarAssetSeqNo = 2101;
  dressed.petClothAssetSeqNo = 2301;
  dressed.petShoesAssetSeqNo = 2401;
  Await(PetManager::Instance()->SetPetData(dressed));
  // As the player binds the pet it spawned.
  Player* player = Client::Instance()->Player();
  owner->Pet()->Init(player, *PetManager::Instance()->PetRecord());
  ASSERT_TRUE(TickUntil([&] { return Decorated(remote->Pet(), {2101, 2201, 2301, 2401}); }));
  Testing::ExpectPetWearing(*owner->Pet(), true);
  Testing::ExpectPetWearing(*remote->Pet(), true);

  owner->Pet()->Hug();
  ASSERT_TRUE(TickUntil([&] { return remote->Pet()->HugsPlayed() == 1; }));
  EXPECT_TRUE(Playing(remote->Pet(), "hug"));

  Engine::GameObject* spot = Engine::GameObject::Create("Spot");
  spot->transform()->SetPosition({4, 0, 4});
  owner->Pet()->Hide(*spot->transform());
  // The state name travels as a networked value, while the end of hiding below arrives as an RPC.
  EXPECT_TRUE(PacedUntil([&] { return remote->Pet()->LastAnimatorState() == "coverEyes"; }));
  owner->Pet()->FinishMinigame();
  ASSERT_TRUE(TickUntil([&] { return remote->Pet()->IdlesPlayed() == 1; }));
  EXPECT_TRUE(Playing(remote->Pet(), "Idle_01"));

  // An explicit 0 for the cap and three unset items must both undress the copy.
  Await(PetManager::Instance()->SetPetData(Terrier(0)));
  EXPECT_TRUE(TickUntil([&] { return Decorated(remote->Pet(), {0, 0, 0, 0}); }));
  Testing::ExpectPetWearing(*remote->Pet(), false);
}

}  // namespace
}  // namespace Plimora
