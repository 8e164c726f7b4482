// SnapScrollViewerItem: one page of a snapping carousel; derived pages add their own content.
// Owned by its GameObject (under the carousel's content); main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora::UI {

class SnapScrollViewerItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> image;  // set on the template

  SnapScrollViewerItem() = default;
  SnapScrollViewerItem(const SnapScrollViewerItem& other) = default;

 protected:
  // The page's image shows the whole picture, pivot at its centre.
  void ShowPicture(const std::shared_ptr<Engine::Texture2D>& picture);
};

}  // namespace Plimora::UI
