// OLU_GotoTownOrOutUI: the go-to-town and go-out pair inside the studio's networked places. Going out
// steps back through the positions the player came through inside the place (the drama sets back to
// the house lobby) and, with none left, leaves for the studio lobby entrance in the town; going to
// town forgets them all. Each move asks first. Owned by its GameObject under the overlay; main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/ui/GotoTownOrOutUI.h"

namespace Plimora {

class IndoorBase;

class OLU_GotoTownOrOutUI : public UI::GotoTownOrOutUI {
 public:
  static constexpr const char* LOBBY = "출입구";
  static constexpr const char* TIVRA_LOBBY = "세라데세라관 로비";
  static constexpr const char* kTownName = "MiboTown";

  struct BackPosition {
    std::string Name;
    Engine::Ref<Engine::Transform> Transform;
    std::string SpaceCode;  // may be empty
  };

  OLU_GotoTownOrOutUI() = default;
  // A copy starts with no positions and no place.
  OLU_GotoTownOrOutUI(const OLU_GotoTownOrOutUI& other) : UI::GotoTownOrOutUI(other) {}

  void AddBackPosition(BackPosition backPosition) { backPositions.push_back(std::move(backPosition)); }
  void SetIndoorBase(IndoorBase* place);
  IndoorBase* GetIndoorBase() const;
  const std::vector<BackPosition>& BackPositions() const { return backPositions; }
  // What the go-out popup names.
  std::string GoOutName();

  void OnGoTownButtonClicked() override;
  void OnGoOutButtonClicked() override;

 private:
  void GoOut();
  // Entries whose anchor went with its scene are of no use.
  void DropLostPositions();

  std::vector<BackPosition> backPositions;
  Engine::Ref<IndoorBase> indoorBase;
};

}  // namespace Plimora
