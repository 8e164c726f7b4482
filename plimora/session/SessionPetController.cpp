/*
 * Shares one pet across a session's clients, split by state authority. On the owner, pet events
 * become a networked state name and RPCs, and the network tick copies the pet record's decorations
 * into networked values. On the other clients, the change callback, the RPC handlers and the
 * tick's comparison replay them on the local pet. Spawned comes first, since it finds the pet and
 * subscribes to it.
 */
#include "plimora/session/SessionPetController.h"

#include "engine/physics/Rigidbody.h"
#include "plimora/companions/Pet.h"

namespace Plimora {

Pet* SessionPetController::Pet() const { return _pet.get(); }

void SessionPetController::Spawned() {
  SessionController::Spawned();
  _pet = GetComponent<Plimora::Pet>();
  if (HasStateAuthority() && _pet) {
    _stateListener =
        _pet->OnFinishSetAnimatorStateEvent.Add([this](const std::string& name) { FetchAnimationHash(name); });
    _hugListener = _pet->OnStartHugEvent.Add([this] { OnHugedRpc(); });
    _hideListener = _pet->OnFinishHideEvent.Add([this] { OnFinishHideRpc(); });
  }
  // Another user's pet goes where its shared pose says, not where its own physics would take it.
  if (!HasStateAuthority())
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
  EquipItem();
}

void SessionPetController::Despawned(Engine::NetworkRunner* /*runner*/, bool /*hasState*/) { StopListening(); }

void SessionPetController::StopListening() {
  if (!_pet) return;
  _pet->OnFinishSetAnimatorStateEvent.Remove(_stateListener);
  _pet->OnStartHugEvent.Remove(_hugListener);
  _pet->OnFinishHideEvent.Remove(_hideListener);
  _stateListener = _hugListener = _hideListener = 0;
}

void SessionPetController::FixedUpdateNetwork() {
  SessionController::FixedUpdateNetwork();
  if (HasStateAuthority())
    FetchItem();
  else
    UpdateItem();
}

void SessionPetController::EquipItem() {
  if (!_pet || !IsSpawned()) return;
  // Kept as a copy because UpdateItem compares the networked values with what was last put on.
  _applied = PetDecorationInfo{Necklase.Get(), Cap.Get(), Cloth.Get(), Shoes.Get()};
  _hasApplied = true;
  _pet->SetNecklase(_applied.necklase);
  _pet->SetCap(_applied.cap);
  _pet->SetCloth(_applied.cloth);
  _pet->SetShoes(_applied.shoes);
}

void SessionPetController::UpdateItem() {
  if (!_hasApplied) return;
  if (Necklase.Get() != _applied.necklase || Cap.Get() != _applied.cap || Cloth.Get() != _applied.cloth ||
      Shoes.Get() != _applied.shoes)
    EquipItem();
}

void SessionPetController::FetchItem() {
  // The record is held in memory once loaded, so this reads it without waiting.
  const std::optional<PetData>& record = PetManager::Instance()->PetRecord();
  if (!record) return;
  const PetDecorationInfo& d = record->decorationInfo;
  // Writes only what differs: with cap 4 shared, a record that changes to cap 6 writes Cap alone.
  if (Necklase.Get() != d.necklase) Necklase.Set(d.necklase);
  if (Cap.Get() != d.cap) Cap.Set(d.cap);
  if (Cloth.Get() != d.cloth) Cloth.Set(d.cloth);
  if (Shoes.Get() != d.shoes) Shoes.Set(d.shoes);
}

void SessionPetController::FetchAnimationHash(const std::string& name) { StartCoroutine(SetAnimationHash(name)); }

Engine::Routine SessionPetController::SetAnimationHash(std::string name) {
  // Cleared for a tick so that a repeated state still counts as a change: "Sit" after "Sit" goes
  // out as empty, then "Sit".
  AnimationHash.Set({});
  co_await AfterNextTick();
  AnimationHash.Set(name);
}

void SessionPetController::OnAnimationHashChanged() {
  if (HasStateAuthority() || !_pet) return;
  const std::string name = AnimationHash.Get().Value();
  // The empty value is only the reset between two names, so it is not played.
  if (!name.empty()) _pet->OnSetAnimatorState(name);
}

void SessionPetController::OnHuged() {
  // The RPC targets every client, its sender included, and the owner's pet already hugs by itself.
  if (!HasStateAuthority() && _pet) _pet->HugToClient();
}

void SessionPetController::OnFinishHide() {
  if (!HasStateAuthority() && _pet) _pet->PlayIdleAni();
}

}  // namespace Plimora
