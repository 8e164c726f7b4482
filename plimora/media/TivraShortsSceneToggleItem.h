// TivraShortsSceneToggleItem: one scene of the shorts scene list: a toggle showing its template's
// thumbnail, in the list's toggle group, that names its template's position when switched on. Owned
// by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class TivraShortsSceneToggleItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> backgroudImage;
  Engine::Ref<Engine::Toggle> t;
  int index = -1;  // the template's position in the template list

  TivraShortsSceneToggleItem() = default;
  TivraShortsSceneToggleItem(const TivraShortsSceneToggleItem&) = default;

  // Joins the parent's toggle group and shows the thumbnail once fetched; a thumbnail that cannot be
  // fetched leaves the toggle without a picture, still selectable.
  Engine::Task<> Create(int idx, std::string filePath, std::function<void(int)> OnSelected);
};

}  // namespace Plimora
