// TivraShortsToggleItem: what the shorts edit lists' items share: a toggle showing a thumbnail, which
// joins its list's toggle group once and forwards its changes to the item. Owned by its GameObject;
// main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class TivraShortsToggleItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> backgroundImage;

  Engine::Toggle* GetToggle() const { return GetComponent<Engine::Toggle>(); }

 protected:
  TivraShortsToggleItem() = default;
  TivraShortsToggleItem(const TivraShortsToggleItem&) = default;
  bool IsBound() const { return bound_; }
  // The first call switches the toggle on when asked and joins the holder's toggle group; every call
  // makes `changed` the toggle's one listener and shows the thumbnail.
  void Bind(const Engine::GameObject* toggleGroupObject, bool on, const std::string& thumbnail,
            std::function<void(bool)> changed);

 private:
  bool bound_ = false;
};

}  // namespace Plimora
