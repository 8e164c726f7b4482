#include "plimora/education/REStartButtonPanel.h"

#include "engine/assets/Blueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace B = UI::UIBuild;

void REStartButtonPanel::BuildInto(Engine::GameObject& root) {
  B::Place(root, {420, 120});
  auto* panel = root.AddComponent<REStartButtonPanel>();
  panel->button = B::MakeButton("Button", root.transform(), "교실 입장", {400, 100});
  root.SetActive(false);
}

void REStartButtonPanel::RegisterTemplate() { Engine::Blueprints::Register(kBlueprint, &BuildInto); }

}  // namespace Plimora
