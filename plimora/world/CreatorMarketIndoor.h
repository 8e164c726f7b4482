// CreatorMarketIndoor: the indoor part of the creator market, which asks the backend on its first
// frame whether the item market and the furniture market are open; until the answers come (and after
// a failed ask) a market counts as closed. Owned by its GameObject (the indoor template's root); main
// thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/ServerStatusCodes.h"

namespace Plimora {

class CreatorMarketIndoor : public MiboTownIndoor {
 public:
  CreatorMarketIndoor() = default;
  CreatorMarketIndoor(const CreatorMarketIndoor& other) = default;

  ServerStatusCodes CreatorItemMarketServerState() const { return itemState_; }
  void SetCreatorItemMarketServerState(ServerStatusCodes state) { itemState_ = state; }
  ServerStatusCodes CreatorFurnitureMarketServerState() const { return furnitureState_; }
  void SetCreatorFurnitureMarketServerState(ServerStatusCodes state) { furnitureState_ = state; }

  // Asks for the item market, then for the furniture market; returns when both have answered.
  static Engine::Task<> LoadOpenState(Engine::Ref<CreatorMarketIndoor> self);

 protected:
  void OnStart() override {
    MiboTownIndoor::OnStart();
    LoadOpenState(Engine::Ref<CreatorMarketIndoor>(this)).Forget();
  }

 private:
  ServerStatusCodes itemState_ = ServerStatusCodes::None;
  ServerStatusCodes furnitureState_ = ServerStatusCodes::None;
};

}  // namespace Plimora
