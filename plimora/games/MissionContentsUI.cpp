/*
 * Keeps the visible rows and the page position in step with the selected mission type. A list
 * change from the data manager starts a coroutine that clears the old rows, waits until they are
 * gone and creates new ones. The page count is then measured from the laid out rows, and the page
 * is applied by shifting the content area sideways.
 */
#include "plimora/games/MissionContentsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "plimora/games/MissionScrollItem.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {

// Copies just the template references. Rows, paging, listener handles and the subscribed flag keep
// their defaults, so a copied list makes its own subscription in Start.
MissionContentsUI::MissionContentsUI(const MissionContentsUI& other)
    : Engine::Behaviour(other),
      contentsArea(other.contentsArea),
      item(other.item),
      leftButton(other.leftButton),
      rightButton(other.rightButton),
      pageText(other.pageText) {}

void MissionContentsUI::Start() {
  if (!subscribed_) {
    subscribed_ = true;
    typeChanged_ = MissionUIDataManager::Instance()->OnMissionTypeChanged.Add(
        [self = Engine::Ref<MissionContentsUI>(this)](MissionTypeCode code) {
          if (self) self->OnMissionTypeChanged(code);
        });
  }
  if (leftButton) left_ = leftButton->onClick.AddListener([this] { ListUpdate(isPage - 1); });
  if (rightButton) right_ = rightButton->onClick.AddListener([this] { ListUpdate(isPage + 1); });
}

void MissionContentsUI::OnEnable() {}

void MissionContentsUI::OnDisable() {
  StopAllCoroutines();
  ClearRows();
  isPage = 0;
  maxPage = 0;
  // With maxPage at 0 both buttons end up disabled, as 0 > 0 and 0 < -1 are false.
  ListUpdate(0);
}

void MissionContentsUI::OnDestroy() {
  if (MissionUIDataManager* missions = MissionUIDataManager::GetInstance(); missions && subscribed_)
    missions->OnMissionTypeChanged.Remove(typeChanged_);
  if (leftButton) leftButton->onClick.RemoveListener(left_);
  if (rightButton) rightButton->onClick.RemoveListener(right_);
}

void MissionContentsUI::OnMissionTypeChanged(MissionTypeCode code) {
  Engine::Debug::Log("[Mission UI] Select " + std::string(MemberName(code)));
  if (code != selectedCode) return;
  currentCode = code;
  if (!gameObject()->activeInHierarchy()) return;
  // A rebuild still waiting for old rows is stopped, or two of them would fill the same area.
  StopAllCoroutines();
  StartCoroutine(ChangeItems());
}

void MissionContentsUI::ClearRows() {
  objectList.clear();
  if (!contentsArea) return;
  std::vector<Engine::Transform*> rows = contentsArea->children();
  for (Engine::Transform* row : rows) Engine::Destroy(row->gameObject());
}

Engine::Routine MissionContentsUI::ChangeItems() {
  ClearRows();
  // Destroys land at the end of the frame.
  while (contentsArea && (!objectList.empty() || contentsArea->childCount() > 0)) co_await Engine::NextFrame();
  if (!contentsArea || !item) co_return;
  const std::vector<Network::UserMission>* list = MissionUIDataManager::Instance()->GetMissionList(currentCode);
  // Works on a copy, so the loop doesn't depend on the manager's list staying put while rows are
  // created. No list counts as an empty one.
  const std::vector<Network::UserMission> records = list ? *list : std::vector<Network::UserMission>{};
  for (const Network::UserMission& record : records) {
    MissionScrollItem* row = Engine::Instantiate(item.get(), contentsArea.get(), false);
    row->gameObject()->SetActive(true);
    row->Create(record);
    objectList.emplace_back(row);
  }
  SetContents();
}

void MissionContentsUI::SetContents() {
  // The layout must be current here, because GetColumnAndRow counts rows by their positions.
  if (contentsArea) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentsArea.get());
  int column = 0;
  maxPage = GetColumnAndRow(column);
  if (isPage > maxPage - 1) isPage = maxPage - 1;
  if (isPage < 0) isPage = 0;
  ListUpdate(isPage);
}

// Rows with the same x as the first form one column, and the division rounds up: 7 rows with 3 in
// the first column give (7 + 3 - 1) / 3 = 3 pages. The first row matches itself, so the divisor is
// at least 1; an empty list returns 1 page before reaching it.
int MissionContentsUI::GetColumnAndRow(int& column) {
  column = 0;
  if (objectList.empty() || !objectList[0]) return 1;
  auto x = [](const Engine::Ref<MissionScrollItem>& row) {
    return Engine::RectTransform::Of(row->transform())->anchoredPosition().x;
  };
  const float first = x(objectList[0]);
  for (const Engine::Ref<MissionScrollItem>& row : objectList)
    if (row && x(row) == first) ++column;
  const int rows = static_cast<int>(objectList.size());
  return (rows + column - 1) / column;
}

void MissionContentsUI::ListUpdate(int pageNo) {
  isPage = pageNo;
  // Page index 2 moves the left edge to -2 * 1039 = -2078, bringing the third column into view.
  if (contentsArea) contentsArea->SetOffsetMin({-kPageWidth * static_cast<float>(pageNo), 0});
  if (leftButton) leftButton->SetInteractable(pageNo > 0);
  if (rightButton) rightButton->SetInteractable(pageNo < maxPage - 1);
  if (pageText) pageText->SetText(std::to_string(pageNo + 1) + "/" + std::to_string(maxPage));
}

}  // namespace Plimora
