// Indoor_GotoTownOrOutUI: the go-to-town pair inside a town store: going to town asks first and then
// leaves the interior; the go-out button does nothing here. The interior that shows the pair sets
// itself with Init. Owned by its GameObject under the overlay; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/GotoTownOrOutUI.h"

namespace Plimora {
class MiboTownIndoor;
}

namespace Plimora::UI {

class Indoor_GotoTownOrOutUI : public GotoTownOrOutUI {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/ScreenUI/Indoor_GotoTownOrOut";

  Indoor_GotoTownOrOutUI() = default;
  Indoor_GotoTownOrOutUI(const Indoor_GotoTownOrOutUI& other) = default;

  void Init(MiboTownIndoor* indoorRef);
  MiboTownIndoor* IndoorRef() const;
  // Shows or hides the go-to-town button.
  void ActiveButton(bool active);

  void OnGoTownButtonClicked() override;

 private:
  Engine::Ref<MiboTownIndoor> _indoorRef;
};

}  // namespace Plimora::UI
