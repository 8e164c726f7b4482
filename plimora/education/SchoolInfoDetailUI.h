// SchoolInfoDetailUI: the school information page inside the settings panel. So far only the page
// the settings show and hide; its contents come with the education features' own work. Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class SchoolInfoDetailUI : public Engine::Behaviour {
 public:
  SchoolInfoDetailUI() = default;
  SchoolInfoDetailUI(const SchoolInfoDetailUI& other) : Engine::Behaviour(other) {}
};

}  // namespace Plimora
