// ImageToggleUI<TModel>: the icon cell as a toggle, which the toggle list panels listen to and may
// put into one toggle group. ImageToggleUI<> is the cell over the standard model. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/ui/Toggle.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora::UI {

template <class TModel = ImageItemData>
class ImageToggleUI : public ImageItemUIBase<TModel> {
 public:
  Engine::Ref<Engine::Toggle> toggle;  // set on the template
  Engine::Toggle* Toggle() const { return toggle.get(); }

  ImageToggleUI() = default;
  ImageToggleUI(const ImageToggleUI& other) = default;
};

}  // namespace Plimora::UI
