/*
 * Turns the member manager's guest list into a sorted copy without the signed-in user, and puts
 * one active cell under the cell parent for each entry. Refresh ends by counting active children,
 * which is why hiding a cell matters as much as destroying it. Refresh adds to whatever the parent
 * already holds; taking old cells away is left to Clear.
 */
#include "plimora/social/AddFamilyListUI.h"

#include "engine/core/Objects.h"
#include "engine/ui/LayoutRebuilder.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Utility.h"
#include "plimora/social/FamilyCell.h"
#include "plimora/social/MemberPages.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {

int AddFamilyListUI::Refresh() {
  _guestData.clear();
  // The user's number is numeric here but text in FriendData, so it is converted once for the
  // comparison below.
  const std::string me = std::to_string(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo());
  std::vector<FriendData> friends;
  for (const FriendData& entry : MemberManager::Instance()->GuestList())
    if (entry.userSeqNo != me) friends.push_back(entry);
  // A friend without a nickname is sorted as if the name were empty.
  _guestData = Utility::OrderByAlphaNumeric(friends, [](const FriendData& entry) { return entry.nickname.value_or(""); });
  for (const FriendData& entry : _guestData) {
    // Without a blueprint no cell is made, yet _guestData stays filled and the count still runs.
    if (!_cellBlueprint) break;
    Engine::GameObject* made = Engine::Instantiate(_cellBlueprint.get(), _cellParent.get());
    made->SetActive(true);
    if (auto* cell = made->GetComponent<FamilyCell>()) cell->SetData(entry);
    made->transform()->SetLocalPosition({});
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetLocalRotation(Engine::Quaternion::identity());
  }
  // Laid out now, so the new cells have their places before their transforms are counted.
  if (_cellParent) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_cellParent.get());
  return GetColumnAndRow();
}

int AddFamilyListUI::GetColumnAndRow() const {
  std::vector<Engine::RectTransform*> shown;
  if (_cellParent)
    for (int i = 0; i < _cellParent->childCount(); ++i)
      if (auto* child = dynamic_cast<Engine::RectTransform*>(_cellParent->GetChild(i)); child && child->gameObject()->activeSelf())
        shown.push_back(child);
  return MemberPages::GetColumnAndRow(nullptr, shown);
}

// Destruction waits for the frame's end: the cells are hidden first so that no layout counts them.
void AddFamilyListUI::Clear() {
  if (_cellParent)
    for (int i = _cellParent->childCount() - 1; i >= 0; --i) {
      Engine::GameObject* child = _cellParent->GetChild(i)->gameObject();
      child->SetActive(false);
      Engine::Destroy(child);
    }
  _guestData.clear();
}

}  // namespace Plimora
