/*
 * Joins several item lists into one selection. Init subscribes to each list's select event, and
 * SetCurrentSelectList then remembers the list that reported last. Cell creation goes to the list
 * at the category's index, while applying an id is passed to every list that is set.
 */
#include "plimora/photo/emoji/GlimmetAnimationList.h"

#include <algorithm>

#include "plimora/photo/emoji/GlimmetItemCell.h"
#include "plimora/photo/emoji/GlimmetItemList.h"

namespace Plimora {

GlimmetAnimationList::GlimmetAnimationList() = default;
GlimmetAnimationList::GlimmetAnimationList(const GlimmetAnimationList& other) = default;
GlimmetAnimationList::~GlimmetAnimationList() = default;

void GlimmetAnimationList::Init(GlimmetEditorUI* editor) {
  for (const auto& list : _aniList) {
    if (!list) continue;
    list->Init(editor);
    list->selectListEvent.Add([self = Engine::Ref<GlimmetAnimationList>(this)](GlimmetItemList* selected) {
      if (self) self->SetCurrentSelectList(selected);
    });
  }
}

GlimmetItemCell* GlimmetAnimationList::CreateAniListCell(int category, const GlimmetItemData& entry) {
  if (category < 0 || category >= static_cast<int>(_aniList.size())) return nullptr;
  GlimmetItemList* list = _aniList[static_cast<std::size_t>(category)].get();
  return list ? list->CreateCell(entry) : nullptr;
}

// Only a change of list switches the old list's cell off; the same list again leaves its toggle
// alone. A null list also switches the old cell off and leaves no current list.
void GlimmetAnimationList::SetCurrentSelectList(GlimmetItemList* list) {
  if (_currentSelectList && _currentSelectList.get() != list) {
    if (GlimmetItemCell* current = _currentSelectList->CurrentSelectCell()) {
      if (current->_cellToggle) current->_cellToggle->SetIsOn(false);
      _currentSelectList->SetCurrentSelectCell(current);
    }
  }
  _currentSelectList = list;
}

void GlimmetAnimationList::SelectApplyAnimationCell(const std::string& id) {
  for (const auto& list : _aniList)
    if (list) list->SelectApplyItemCell(id);
}

// Forgets the current list without touching its toggles.
void GlimmetAnimationList::ResetUI() { _currentSelectList = nullptr; }

bool GlimmetAnimationList::IsSelectAnyOne() const {
  return std::ranges::any_of(_aniList, [](const auto& list) { return list && list->IsSelectAnyOne(); });
}

}  // namespace Plimora
