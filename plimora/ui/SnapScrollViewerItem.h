// SnapScrollViewerItem: one page of a snapping carousel; derived pages add their own content.
// Owned by its GameObject (under the carousel's content); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Plimora::UI {

class SnapScrollViewerItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> image;  // set on the template

  SnapScrollViewerItem() = default;
  SnapScrollViewerItem(const SnapScrollViewerItem& other) = default;
};

}  // namespace Plimora::UI
