// ImageButtonUI<TModel>: the icon cell as a button, which the button list panel listens to.
// ImageButtonUI<> is the cell over the standard model. Owned by its GameObject; main thread only.
#pragma once

#include "engine/ui/Button.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora::UI {

template <class TModel = ImageItemData>
class ImageButtonUI : public ImageItemUIBase<TModel> {
 public:
  Engine::Ref<Engine::Button> button;  // set on the template
  Engine::Button* Button() const { return button.get(); }

  ImageButtonUI() = default;
  ImageButtonUI(const ImageButtonUI& other) = default;
};

}  // namespace Plimora::UI
