// OrgMemoListUI: the campus's work-memo list panel. So far only the delete action that the work-memo
// cell which opened a memo sets, for the viewers of that memo; the list itself comes with the
// campus's own work. Owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace Plimora {

class OrgMemoListUI : public Engine::Behaviour {
 public:
  OrgMemoListUI() = default;
  OrgMemoListUI(const OrgMemoListUI& other) = default;

  // Deletes the work memo whose cell opened the viewer; empty while no cell did.
  std::function<void()> OnClickCellDelete;
};

}  // namespace Plimora
