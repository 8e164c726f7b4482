#include "plimora/core/IntroLogo.h"

#include "engine/ui/Image.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void IntroLogo::Build(Engine::Transform* parent) {
  // Dimmed, so that it reads on the light pictures and the dark ones alike.
  Engine::RectTransform* band = UI::UIBuild::Child("LogoBand", parent, {1920, 300}, {0, 120});
  UI::UIBuild::Fill(*band->gameObject(), Engine::Color(0.1f, 0.12f, 0.22f, 0.45f));
  UI::UIBuild::MakeLabel("Logo", band, kText, {1200, 260}, 180);
}

}  // namespace Plimora
