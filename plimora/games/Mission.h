// Mission: a mission as a data asset made with the app's content. So far only the type, which the
// mission emotes point at; its fields come with the missions' own work. Held by std::shared_ptr;
// main thread only.
#pragma once

#include "engine/assets/DataAsset.h"

namespace Plimora {

class Mission : public Engine::DataAsset {};

}  // namespace Plimora
