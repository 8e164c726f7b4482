/*
 * Fetches schools by name and shows them as rows that can be picked. Search is static and touches
 * no list: its caller awaits it and hands the matches to Init, which rebuilds the rows under the
 * scroll view's content. A row reports its pick through the callback given in Init, and
 * OnItemSelected empties the list before it raises the event.
 */
#include "plimora/education/RESchoolSearchResult.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

Engine::Task<std::vector<RESchoolItemInfo>> RESchoolSearchResult::Search(std::string schoolName) {
  std::optional<Network::ResSearchPublicSchool> found =
      co_await Network::MiboNetworkManager::Instance().SearchPublicSchool(std::move(schoolName), kSchoolTypeCode);
  std::vector<RESchoolItemInfo> schools;
  // No reply gives the same empty vector as a reply without matches, so callers cannot tell the
  // two apart.
  if (!found) co_return schools;
  for (const auto& school : found->result)
    schools.push_back({school.SchoolId.value_or(""), school.SchoolName.value_or(""),
                       school.SchoolAbbreviationName.value_or(""), school.SchoolRoadAddressContent.value_or("")});
  co_return schools;
}

void RESchoolSearchResult::Init(const std::string& schoolName, const std::vector<RESchoolItemInfo>& results) {
  Clear();
  if (_titleText) _titleText->SetText(Engine::RichTextMarkup::Escape(schoolName));
  Engine::Transform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!schoolNameSearchResultItemBlueprint || !content) return;
  for (const RESchoolItemInfo& info : results) {
    RESchoolNameSearchResultItem* row = Engine::Instantiate(schoolNameSearchResultItemBlueprint.get(), content, false);
    if (!row) continue;
    row->gameObject()->SetActive(true);
    _rows.emplace_back(row);
    // The row's callback holds a Ref and tests it at the time of the pick, since the list may be
    // gone by then.
    row->Init(info, [self = Engine::Ref<RESchoolSearchResult>(this)](std::string id, std::string name) {
      if (self) self->OnItemSelected(id, name);
    });
  }
}

void RESchoolSearchResult::Clear() {
  _rows.clear();
  Engine::Transform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) return;
  // Counting upwards relies on Destroy leaving the child in place until the end of the frame; if
  // children left at once, the indexes would shift and every second row would be skipped.
  for (int i = 0; i < content->childCount(); ++i) Engine::Destroy(content->GetChild(i)->gameObject());
}

std::vector<RESchoolNameSearchResultItem*> RESchoolSearchResult::Rows() const {
  std::vector<RESchoolNameSearchResultItem*> rows;
  for (const auto& row : _rows)
    if (row) rows.push_back(row.get());
  return rows;
}

void RESchoolSearchResult::OnItemSelected(const std::string& schoolId, const std::string& schoolName) {
  Engine::Debug::Log("Item Selected : " + schoolId + " " + schoolName);
  // This destroys the picked row, but both strings are the row callback's own by-value parameters
  // and stay valid for the event below.
  Clear();
  OnSelectedItem.Invoke(schoolId, schoolName);
}

}  // namespace Plimora
