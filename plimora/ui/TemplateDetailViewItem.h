// TemplateDetailViewItem: one page of the template detail view, showing one detail picture of a
// home template once it has been downloaded. Owned by its GameObject under the view's scroll
// area; the download stops with it. Main thread only.
#pragma once

#include <string>

#include "plimora/ui/SnapScrollViewerItem.h"

namespace Plimora::UI {

class TemplateDetailViewItem : public SnapScrollViewerItem {
 public:
  TemplateDetailViewItem() = default;
  TemplateDetailViewItem(const TemplateDetailViewItem& other) = default;

  // Hides the picture until the one at downloadURL (relative to the download base) arrives.
  void Init(const std::string& downloadURL);
};

}  // namespace Plimora::UI
