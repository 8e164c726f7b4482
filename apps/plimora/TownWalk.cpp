#include "apps/plimora/TownWalk.h"

#include <cstdio>

#include "apps/plimora/WalkingPlayer.h"
#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/world/BenchInteraction.h"
#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora::Headless {
namespace {

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0, v.z}; }

constexpr const char* kDialogBox = "NpcDialog(Clone)/Box";

}  // namespace

bool TownWalk::Step() {
  if (leg_ == Leg::Done) return true;
  if (++frames_ > kMostFrames) return End("the walk took too long");
  if (leg_ == Leg::Start) return Begin();
  if (!store_) return End("the store went");
  // A talk that comes by itself (a clerk greeting the player) holds the stick while it plays: read
  // through it, as a person would, before walking on.
  if (leg_ != Leg::Talking && ReadTalkThrough()) return false;
  if (leg_ == Leg::AroundStore) {
    if (Steer(AsideOfStore(), 0.5f)) leg_ = Leg::ToNpc;
    return false;
  }
  if (leg_ == Leg::ToNpc || leg_ == Leg::Talking) return StepNpc();
  if (leg_ == Leg::ToBench || leg_ == Leg::Sitting) return StepBench();
  if (leg_ == Leg::ToPath || leg_ == Leg::ToDownTown) return StepDownTown();
  return StepStore(MiboTownStore::CurrentEnteredStore() == store_.get());
}

bool TownWalk::StepStore(bool inside) {
  switch (leg_) {
    case Leg::ToDoorFront:
      // The way to the front may cross the door.
      if (inside || store_->IsMoving() || Steer(store_->outdoorSpawnPoint()->position(), 0.5f)) leg_ = Leg::ToDoor;
      return false;
    case Leg::ToDoor:
      if (!inside) {
        if (!store_->IsMoving()) Steer(store_->enterTriggerCollider->bounds().center, 0.1f);
        return false;
      }
      Lift();
      if (store_->IsMoving() || !store_->indoorScript()) return false;
      std::printf("walk: store %s entered\n", store_->gameObject()->name().c_str());
      leg_ = Leg::ToWayOut;
      return false;
    default:  // to the way out
      if (inside) {
        if (!store_->IsMoving() && store_->indoorScript() && store_->indoorScript()->_exitTriggerCollider)
          Steer(store_->indoorScript()->_exitTriggerCollider->transform()->position(), 0.1f);
        return false;
      }
      Lift();
      if (store_->IsMoving()) return false;
      std::printf("walk: store %s left\n", store_->gameObject()->name().c_str());
      leg_ = Leg::AroundStore;
      return false;
  }
}

// Six metres along the store's front, on the NPC's side: the way on then passes the door by.
Engine::Vector3 TownWalk::AsideOfStore() const {
  const Engine::Vector3 front = store_->outdoorSpawnPoint()->position();
  const Engine::Vector3 out = Flat(front - store_->transform()->position()).normalized();
  Engine::Vector3 along{-out.z, 0, out.x};
  if (Engine::Vector3::Dot(Flat(npc_->transform()->position() - front), along) < 0) along = along * -1.0f;
  return front + along * 6.0f;
}

bool TownWalk::ReadTalkThrough() {
  Engine::GameObject* box = Engine::UIDriver::Find(kDialogBox);
  if (!box || !box->activeInHierarchy()) return false;
  Lift();
  std::printf("[user] reads a talk\n");
  Engine::UIDriver::Click(box);
  return true;
}

bool TownWalk::StepNpc() {
  if (!npc_) return End("the NPC went");
  const std::string name = npc_->NPCName();
  if (leg_ == Leg::ToNpc) {
    if (TapRowAt(*npc_)) leg_ = Leg::Talking;
    return false;
  }
  // A talk holds the stick while it plays.
  Client* client = Client::GetInstance();
  const JoystickController* stick = client ? client->Joystick() : nullptr;
  const bool talking = stick && !stick->IsHandleActivated();
  if (talking && !talkOpened_) {
    std::printf("walk: npc %s talk opened\n", name.c_str());
    talkOpened_ = true;
  }
  if (talking) {
    if (Engine::GameObject* box = Engine::UIDriver::Find(kDialogBox); box && box->activeInHierarchy())
      Engine::UIDriver::Click(box);
    return false;
  }
  if (!talkOpened_) return false;
  std::printf("walk: npc %s talk closed\n", name.c_str());
  leg_ = Leg::ToBench;
  return false;
}

bool TownWalk::StepBench() {
  if (!bench_) return End("the bench went");
  if (leg_ == Leg::ToBench) {
    if (TapRowAt(*bench_)) leg_ = Leg::Sitting;
    return false;
  }
  if (!bench_->IsPlayerSeated()) return false;
  std::printf("walk: bench %s sat\n", bench_->gameObject()->name().c_str());
  leg_ = Leg::ToPath;
  return false;
}

// Up from the bench to the main path, then along it into the way to the downtown: walking in is what
// leaves the town, so the walk ends when the area is entered.
bool TownWalk::StepDownTown() {
  if (!downtown_) return End("the way to the downtown went");
  const Engine::Vector3 area = downtown_->transform()->position();
  if (leg_ == Leg::ToPath) {
    const PlayerController* walker = WalkingPlayer();
    if (!walker) return End("no player");
    if (!pathPoint_) pathPoint_ = Engine::Vector3{area.x, 0, walker->transform()->position().z};
    if (Steer(*pathPoint_, 0.5f)) leg_ = Leg::ToDownTown;
    return false;
  }
  Steer(area, 0.1f);
  return false;
}

void TownWalk::OnDownTownAreaEntered() {
  if (leg_ != Leg::ToDownTown && leg_ != Leg::ToPath) return;
  Lift();
  std::printf("walk: downtown %s entered\n", downtown_ ? downtown_->gameObject()->name().c_str() : "");
  std::fflush(stdout);
  leg_ = Leg::Done;
}

// The row's button speaks for what the player has picked. The player walks at the target until it
// picks it, wherever in its reach that happens: a long frame can carry it past the target, facing
// away, and only walking back at it turns it round.
bool TownWalk::TapRowAt(InteractionBase& target) {
  const TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance();
  const UI::ActionUIButton* button = row ? row->InteractionButton() : nullptr;
  const bool ready = Picked() == &target && button && button->gameObject()->activeInHierarchy();
  if (!ready) {
    Steer(target.transform()->position(), 0);
    return false;
  }
  Lift();
  Engine::UIDriver::Click(button->gameObject());
  return true;
}

const IInteraction* TownWalk::Picked() {
  const Client* client = Client::GetInstance();
  const Player* player = client ? client->Player() : nullptr;
  const InteractionModule* module = player ? player->interactionModule.get() : nullptr;
  return module ? module->CurrentInteraction() : nullptr;
}

bool TownWalk::Begin() {
  for (MiboTownStore* store : Engine::FindObjectsOfType<MiboTownStore>())
    if (store->enterTriggerCollider && store->outdoorSpawnPoint() && store->_indoorBlueprint) {
      store_ = store;
      break;
    }
  if (!store_) return End("the town has no store to walk into");
  for (DialogNPCTalkInteraction* npc : Engine::FindObjectsOfType<DialogNPCTalkInteraction>())
    if (npc->GetTalkContent()) {
      npc_ = npc;
      break;
    }
  if (!npc_) return End("the town has no NPC to talk to");
  if (!FindDownTownArea()) return End("the town has no way to the downtown");
  // The bench nearest the way on keeps the last leg short.
  const Engine::Vector3 way = downtown_->transform()->position();
  for (BenchInteraction* bench : Engine::FindObjectsOfType<BenchInteraction>())
    if (!bench->_isSub && bench->_playerPosition &&
        (!bench_ || Engine::Vector3::Distance(bench->transform()->position(), way) <
                        Engine::Vector3::Distance(bench_->transform()->position(), way)))
      bench_ = bench;
  if (!bench_) return End("the town has no bench to sit on");
  std::printf("walk: to store %s\n", store_->gameObject()->name().c_str());
  leg_ = Leg::ToDoorFront;
  return false;
}

bool TownWalk::FindDownTownArea() {
  for (SceneChangeArea* area : Engine::FindObjectsOfType<SceneChangeArea>()) {
    if (area->gameObject()->name() != kDownTownArea) continue;
    downtown_ = area;
    area->OnTriggerEnterEvent.Add([this, self = Engine::Ref<SceneChangeArea>(area)] {
      if (self && self == downtown_) OnDownTownAreaEntered();
    });
    return true;
  }
  return false;
}

bool TownWalk::Steer(Engine::Vector3 target, float reach) {
  const StickSteer::Outcome outcome = steer_.Toward(target, reach);
  if (outcome == StickSteer::Outcome::NoStick) return End("no joystick, player or camera");
  return outcome == StickSteer::Outcome::There;
}

void TownWalk::Lift() { steer_.Lift(); }

bool TownWalk::End(const char* why) {
  Lift();
  std::printf("walk: ends, %s\n", why);
  leg_ = Leg::Done;
  return true;
}

}  // namespace Plimora::Headless
