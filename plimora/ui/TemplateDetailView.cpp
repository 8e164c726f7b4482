/*
 * Turns one home template's picture paths into scroll pages and starts the paging at the first.
 */
#include "plimora/ui/TemplateDetailView.h"

#include "engine/core/GameObject.h"
#include "plimora/ui/TemplateDetailViewItem.h"

namespace Plimora::UI {

void TemplateDetailView::Show(const Network::ResGetHomeTemplateListByPage::HomeTemplate& homeTemplate) {
  int pages = 0;
  for (const Network::OptionalText* path :
       {&homeTemplate.homeTemplateDetailImage1FilePath, &homeTemplate.homeTemplateDetailImage2FilePath,
        &homeTemplate.homeTemplateDetailImage3FilePath}) {
    // Unset and empty paths leave no gap: "", "a.png", "b.png" give two pages and a totalCount of
    // 2.
    if (!*path || (*path)->empty()) continue;
    auto* page = dynamic_cast<TemplateDetailViewItem*>(AddItem());
    if (!page) continue;
    page->Init(**path);
    ++pages;
  }
  selectIdx = 0;
  totalCount = pages;
  SetButtonState(0);
}

}  // namespace Plimora::UI
