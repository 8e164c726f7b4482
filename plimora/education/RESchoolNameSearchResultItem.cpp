/*
 * Fills one search result row and reports a click on it through the callback given to Init, which
 * has to run before a click can have any effect.
 */
#include "plimora/education/RESchoolNameSearchResultItem.h"

#include <utility>

#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

void RESchoolNameSearchResultItem::Init(const RESchoolItemInfo& info, SelectedAction selectedItemAction) {
  ID = info.id;
  abbreviationName = info.abbreviationName;
  onSelectedButtonClickedAction = std::move(selectedItemAction);
  if (_schoolName) _schoolName->SetText(Engine::RichTextMarkup::Escape(info.name + " (" + info.abbreviationName + ")"));
  if (_address) _address->SetText(Engine::RichTextMarkup::Escape(info.address));
}

// The callback is copied to a local and takes its strings by value, so none of what it uses goes
// away with the row.
void RESchoolNameSearchResultItem::OnSelectButtonClickedHandler() {
  // The list destroys this row while it hears the pick.
  if (SelectedAction action = onSelectedButtonClickedAction) action(ID, abbreviationName);
}

}  // namespace Plimora
