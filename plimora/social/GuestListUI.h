// GuestListUI: the cells of the friends view: one per friend, made fresh from the template, sorted
// by name when asked. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/social/FriendData.h"

namespace Plimora {

class GuestCell;

class GuestListUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::GameObject> _cellBlueprint;

  GuestListUI() = default;
  GuestListUI(const GuestListUI& other) : Engine::Behaviour(other), _cellParent(other._cellParent), _cellBlueprint(other._cellBlueprint) {}

  Engine::RectTransform* CellParent() const { return _cellParent.get(); }
  const std::vector<Engine::Ref<GuestCell>>& GuestCells() const { return _guestCells; }

  void Init() {}
  void View(std::function<void()> onCloseAction);
  void OnClickCloseBtn();
  GuestCell* CreateCell(const FriendData& data);
  void ClearList();
  virtual void ResetUI();
  void OnSortGuestCells();

 private:
  std::vector<Engine::Ref<GuestCell>> _guestCells;
  std::function<void()> _onCloseAction;
};

}  // namespace Plimora
