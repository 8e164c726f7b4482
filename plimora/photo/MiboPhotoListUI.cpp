/*
 * Fills a page with one cell per template, reports the picked number through a callback and
 * empties the page when it is hidden. Show() makes the cells before activating the page, and both
 * the back button and a pick end in OnDisable(), which destroys them.
 */
#include "plimora/photo/MiboPhotoListUI.h"

#include <exception>

#include "engine/core/Objects.h"
#include "plimora/photo/MiboPhotoListItem.h"

namespace Plimora {
namespace {

// A template the backend sent without a usable seq no stays pickable as -1, which no template has.
std::int32_t SeqNoOf(const Network::MiboPhotoTemplate& entry) {
  try {
    return entry.glimmetTemplateSeqNoInt();
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

void MiboPhotoListUI::Start() {
  if (backButton) backButton->onClick.AddListener([this] { gameObject()->SetActive(false); });
}

void MiboPhotoListUI::OnDisable() {
  if (!contentArea) return;
  // Runs from the last child to the first, so removing one cannot shift those still to come: three
  // children are visited as 2, 1, 0.
  for (int i = contentArea->childCount() - 1; i >= 0; --i) Engine::Destroy(contentArea->GetChild(i)->gameObject());
}

void MiboPhotoListUI::Show(const std::vector<Network::MiboPhotoTemplate>& photoPathList, OnPick action) {
  for (const Network::MiboPhotoTemplate& entry : photoPathList) {
    if (!item || !contentArea) break;
    Engine::GameObject* cell = Engine::Instantiate(item.get(), contentArea.get(), false);
    cell->SetActive(true);
    auto* listItem = cell->GetComponent<MiboPhotoListItem>();
    if (listItem) listItem->Set(SeqNoOf(entry), entry.glimmetTemplateThumbnailImageFilePath.value_or(""));
    if (auto* button = cell->GetComponent<Engine::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, action, listItem = Engine::Ref<MiboPhotoListItem>(listItem)] {
        // The number is read and reported before the page is hidden, because hiding leads to
        // OnDisable(), which destroys the cell. A cell without a list item reports nothing but
        // still closes the page.
        if (listItem && action) action(listItem->SeqNo());
        gameObject()->SetActive(false);
      });
    }
  }
  gameObject()->SetActive(true);
}

}  // namespace Plimora
