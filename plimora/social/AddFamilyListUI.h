// AddFamilyListUI: the cells of the add-family list: the user's friends (the own entry aside) in
// alphanumeric name order. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/social/FriendData.h"

namespace Plimora {

class AddFamilyListUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::GameObject> _cellBlueprint;

  AddFamilyListUI() = default;
  AddFamilyListUI(const AddFamilyListUI& other)
      : Engine::Behaviour(other), _cellParent(other._cellParent), _cellBlueprint(other._cellBlueprint) {}

  Engine::RectTransform* CellParent() const { return _cellParent.get(); }
  const std::vector<FriendData>& GuestData() const { return _guestData; }
  // Fills the list anew and returns its page count.
  int Refresh();
  int GetColumnAndRow() const;
  void Clear();

 private:
  std::vector<FriendData> _guestData;
};

}  // namespace Plimora
