/*
 * Moves three overlay buttons to anchored positions from a table that has one row for each
 * controller layout; a button that is unset or has no RectTransform stays where it is.
 */
#include "plimora/avatar/ControllerEventManager.h"

#include <array>

#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"

namespace Plimora {
namespace {

struct Placement {
  Engine::Vector2 skate, pet, emoji;
};
constexpr std::array<Placement, 4> kPlacements = {{{{166, 319}, {-398, 208}, {-298, 278}},
                                                    {{166, 438}, {-398, 342}, {-298, 412}},
                                                    {{166, 478}, {-398, 364}, {-298, 434}},
                                                    {{166, 66}, {-175, 335}, {-175, 207}}}};

void Place(const Engine::Ref<Engine::GameObject>& button, Engine::Vector2 at) {
  if (auto* rect = button ? Engine::RectTransform::Of(button->transform()) : nullptr) rect->SetAnchoredPosition(at);
}

}  // namespace

void ControllerEventManager::Refresh() {
  // LayoutIndex turns a stored value outside 0 to 3 into 0; the raw stored type can be -1 and
  // would index outside the table.
  const Placement& placement = kPlacements[static_cast<std::size_t>(ControllerManager::LayoutIndex())];
  Place(skateButton, placement.skate);
  Place(petButton, placement.pet);
  Place(emojiButton, placement.emoji);
}

}  // namespace Plimora
