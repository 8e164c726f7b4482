// RoadNameAddressErrorIcon: the minimap's mark of one wrong road sign: the picture of the sign's
// error (one per error index, 0 to 6) where the sign stands, beneath the other markers. Owned by its
// GameObject on the minimap's view; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "plimora/ui/MinimapElement.h"

namespace Plimora {

class RoadNameAddressErrorIcon : public UI::MinimapElement {
 public:
  // A skin picture and the colour it is tinted with.
  struct ErrorPicture {
    std::string sprite;
    Engine::Color tint = Engine::Color::white();
  };

  // Set on the template, indexed by the error index.
  std::vector<ErrorPicture> errorIcons;

  RoadNameAddressErrorIcon() = default;
  RoadNameAddressErrorIcon(const RoadNameAddressErrorIcon& other) = default;

  // An index without a picture changes nothing.
  void SetError(Engine::Vector3 position, int errorIndex);
  void OnMinimapScreenChanged() override;
};

}  // namespace Plimora
