// PageControllerData: a page controller and a number of items per page, set on a list panel's
// template, which turns item counts into page counts. A plain record held by its panel; the
// controller is a scene object it only references. Main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/PageController.h"

namespace Plimora::UI {

class PageControllerData {
 public:
  Engine::Ref<PageController> _controller;
  int _itemCountPerPage = 0;

  PageController* Controller() const { return _controller.get(); }
  int ItemCountPerPage() const { return _itemCountPerPage; }
  void SetItemCountPerPage(int count) { _itemCountPerPage = count; }

  void SetCurrentPage(int page);
  // Nothing without items per page or without a controller.
  void SetMaxPageCount(int count);
  // Item count over items per page, rounded up.
  void SetMaxItemCount(int itemCount);
};

}  // namespace Plimora::UI
