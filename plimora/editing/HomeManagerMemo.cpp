// HomeManager: the memo objects of the home and the family calendar icon.
#include <algorithm>

#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/CalendarIcon.h"
#include "plimora/social/DefaultSpaceMemoSpawn.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoBtn.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/world/MirrorInteraction.h"

namespace Plimora {
namespace {

// Below the space root, active objects only: furniture marked for deletion does not count.
template <class T>
T* FirstActiveBelow(const ZARARezaz::XRSpaceStructure* space) {
  // With no space built yet this yields null, so the lookups below report "not there" instead of
  // failing.
  return space ? space->gameObject()->GetComponentInChildren<T>() : nullptr;
}

}  // namespace

// Returns null when the blueprint cannot be loaded or carries no SpaceMemoBtn. Both are checked
// before anything is instantiated, so a failed call leaves no stray object in the scene. A created
// memo joins _spaceMemoList, which the hide, show and unwritten-memo methods walk.
SpaceMemoBtn* HomeManager::CreateSpaceMemo(Engine::Vector3 pos, Engine::Vector3 euler,
                                           std::function<void()> OnClickAction) {
  Engine::AssetPtr<Engine::GameObject> model =
      ResourceManager::Load<Engine::GameObject>(kSpaceMemoBlueprint, ".blueprint");
  if (!model || !model->GetComponent<SpaceMemoBtn>()) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(model, pos, Engine::Quaternion::Euler(euler));
  auto* memo = object->GetComponent<SpaceMemoBtn>();
  memo->btnClickAction = std::move(OnClickAction);
  // The callback holds a Ref instead of the raw pointer, so a memo destroyed before its close
  // arrives as null, which OnMemoClosed accepts.
  memo->onClosed = [this, memo = Engine::Ref<SpaceMemoBtn>(memo)] { OnMemoClosed(memo.get()); };
  _spaceMemoList.emplace_back(memo);
  return memo;
}

// Used for replies. The height of pos is dropped: {-2, 0.4, 3} places the memo at {-2, 1.5, 3}.
// Without a memo spawn the rotation is zero.
SpaceMemoBtn* HomeManager::CreateDefaultSpaceMemo(Engine::Vector3 pos) {
  const DefaultSpaceMemoSpawn* spawn = _defaultMemoSpawn.get();
  const Engine::Vector3 euler = spawn ? spawn->transform()->localEulerAngles() : Engine::Vector3::zero();
  return CreateSpaceMemo({pos.x, DEFAULT_MEMO_HEIGHT, pos.z}, euler, {});
}

// Needs _defaultMemoSpawn, so TryAssginDefaultMemoSpawn has to run first; without a spawn, or
// outside a Single mode family home, it returns and leaves _defaultBtn as it was.
void HomeManager::CreateDefaultSpaceMemo() {
  const DefaultSpaceMemoSpawn* spawn = _defaultMemoSpawn.get();
  if (TutorialManager::IsRunning() || _homeKind != HomeKind::FamilyHome || !spawn ||
      SessionManager::Instance()->Mode() != SessionManager::SessionMode::Single)
    return;
  const Engine::Vector3 at = spawn->pos();
  _defaultBtn = CreateSpaceMemo({at.x, DEFAULT_MEMO_HEIGHT, at.z}, spawn->transform()->eulerAngles(), {});
  if (SpaceMemoBtn* memo = _defaultBtn.get()) memo->SetActiveReadMeUI(SpaceMemoManager::Instance()->HasUnReadMemo());
}

void HomeManager::MaybeUpdateSpaceMemo() {
  // The Ref empties once its object is destroyed, for example when RemoveNoWirtedMemo picks the
  // default memo, so a later call here can make a new one.
  if (!_defaultBtn) CreateDefaultSpaceMemo();
}

// Counts hidden memos too, unlike NonWritedMemo, which skips inactive ones. While a read hides the
// others, this can be true and NonWritedMemo still return null.
bool HomeManager::IsExistNonWritedMemo() const {
  return std::any_of(_spaceMemoList.begin(), _spaceMemoList.end(),
                     [](const Engine::Ref<SpaceMemoBtn>& memo) { return memo && !memo->IsWritedMemo(); });
}

SpaceMemoBtn* HomeManager::NonWritedMemo() const {
  for (const Engine::Ref<SpaceMemoBtn>& memo : _spaceMemoList)
    if (memo && memo->gameObject()->activeSelf() && !memo->IsWritedMemo()) return memo.get();
  return nullptr;
}

// Removes the first unwritten memo in list order and leaves further ones alone.
void HomeManager::RemoveNoWirtedMemo() {
  auto unwritten = std::find_if(_spaceMemoList.begin(), _spaceMemoList.end(),
                                [](const Engine::Ref<SpaceMemoBtn>& memo) { return memo && !memo->IsWritedMemo(); });
  if (unwritten == _spaceMemoList.end()) return;
  // The pointer is taken before the erase, because the iterator is no longer valid afterwards.
  SpaceMemoBtn* memo = unwritten->get();
  _spaceMemoList.erase(unwritten);
  Engine::Destroy(memo->gameObject());
}

void HomeManager::RemoveSpaceMemo(SpaceMemoBtn* spaceMemoBtn) {
  if (!spaceMemoBtn) return;
  std::erase(_spaceMemoList, Engine::Ref<SpaceMemoBtn>(spaceMemoBtn));
  Engine::Destroy(spaceMemoBtn->gameObject());
}

// Can return null, so callers check it. A failed attempt stores nothing in _spaceMemoUI, and the
// next call tries the template again.
MemoUI* HomeManager::spaceMemoUI() {
  if (MemoUI* panel = _spaceMemoUI.get()) return panel;
  Engine::AssetPtr<Engine::GameObject> model =
      ResourceManager::Load<Engine::GameObject>(MemoUI::kTemplate, ".blueprint");
  if (!model) return nullptr;
  Engine::GameObject* root = Engine::Instantiate(model, Engine::Vector3::zero(), Engine::Quaternion::identity());
  root->transform()->SetLocalScale(Engine::Vector3::one());
  // The panel is found by position: second child of the root, then second child of that.
  // Reordering the template's children breaks the lookup; the count checks turn that into the
  // logged error below.
  Engine::Transform* window = root->transform()->childCount() > 1 ? root->transform()->GetChild(1) : nullptr;
  Engine::Transform* holder = window && window->childCount() > 1 ? window->GetChild(1) : nullptr;
  MemoUI* panel = holder ? holder->GetComponent<MemoUI>() : nullptr;
  if (!panel) {
    Engine::Debug::LogError("[HomeManager] the memo template holds no memo panel where it should");
    Engine::Destroy(root);
    return nullptr;
  }
  _spaceMemoUI = panel;
  panel->placeReplyMemo = [this](Engine::Vector3 pos) { return CreateDefaultSpaceMemo(pos); };
  panel->Init(MemberManager::Instance()->MemberList(), SpaceMemoManager::Instance(), nullptr);
  return panel;
}

// Memos are hidden even when no panel could be made. With a null btn no memo is spared.
void HomeManager::PrepareReadMemo(SpaceMemoBtn* btn) {
  if (MemoUI* panel = spaceMemoUI()) panel->PrepareReadMemo();
  for (const Engine::Ref<SpaceMemoBtn>& memo : _spaceMemoList)
    if (memo && memo.get() != btn) memo->gameObject()->SetActive(false);
}

void HomeManager::FinishReadMemo() {
  SetActiveAllMemo(true);
  SpaceMemoManager::Instance()->UpdateMemoList();
}

// The other memos come back even if the closed one is already gone; just the unread mark needs a
// live memo.
void HomeManager::OnMemoClosed(SpaceMemoBtn* memo) {
  FinishReadMemo();
  if (memo) memo->SetActiveReadMeUI(SpaceMemoManager::Instance()->HasUnReadMemo());
}

void HomeManager::SetActiveAllMemo(bool value) {
  for (const Engine::Ref<SpaceMemoBtn>& memo : _spaceMemoList)
    if (memo) memo->gameObject()->SetActive(value);
}

// Overwrites the earlier spawn, also with null when no active one is found, so call it again
// whenever the space or its furniture changes.
void HomeManager::TryAssginDefaultMemoSpawn() {
  _defaultMemoSpawn = FirstActiveBelow<DefaultSpaceMemoSpawn>(_xrSpaceStructure.get());
}

// The unwritten memo goes before the rest are shown, so it is no longer in the list that
// SetActiveAllMemo walks.
void HomeManager::OnFinishHomeEdit() {
  InitDoor();
  OpenAllDoor();
  RemoveNoWirtedMemo();
  SetActiveAllMemo(true);
}

bool HomeManager::HasMirror() const { return FirstActiveBelow<MirrorInteraction>(_xrSpaceStructure.get()); }
// Searches the space anew on each call and does not consult _defaultMemoSpawn, so the two can
// differ until the spawn is assigned again.
bool HomeManager::HasMemoCreator() const { return FirstActiveBelow<DefaultSpaceMemoSpawn>(_xrSpaceStructure.get()); }

// An icon already in the space is kept in a family home and removed in the other kinds. A missing
// one is created just for a family home whose user has a family, and where the scene holds the
// spawner object.
void HomeManager::MaybeCreateCalendarIcon() {
  _calendarIcon = FirstActiveBelow<CalendarIcon>(_xrSpaceStructure.get());
  if (!_calendarIcon) {
    Engine::GameObject* spawner = Engine::GameObject::Find("CalendarDefaultSpawner");
    if (_homeKind != HomeKind::FamilyHome || !MemberManager::Instance()->HasFamily() || !spawner) return;
    Engine::AssetPtr<Engine::GameObject> model =
        ResourceManager::Load<Engine::GameObject>(kCalendarBlueprint, ".blueprint");
    if (!model) return;
    Engine::GameObject* icon = Engine::Instantiate(model, spawner->transform(), false);
    icon->transform()->SetLocalPosition(Engine::Vector3::zero());
    icon->transform()->SetLocalRotation(Engine::Quaternion::identity());
    icon->SetName("Calendar");
    Engine::GameObject* furnitures = Engine::GameObject::Find("Furnitures");
    auto* layer = furnitures ? furnitures->GetComponent<ZARARezaz::SpaceLayerStructure>() : nullptr;
    // The icon first takes the spawner's pose through a zero local offset, then moves under the
    // furniture layer with its world pose kept. Without that layer it stays under the spawner.
    if (layer) icon->transform()->SetParent(layer->transform(), true);
    _calendarIcon = icon->GetComponent<CalendarIcon>();
  } else if (_homeKind != HomeKind::FamilyHome) {
    _calendarIcon->PrepareDelete();
    // Saving comes after PrepareDelete, so the save runs with the icon already marked. The return
    // then skips the event type, which an icon on its way out does not need.
    if (FurnitureEditor* editor = _furnitureEditor.get()) editor->Save();
    return;
  }
  // Reached by found and newly created icons alike, so a saved icon also gets today's type.
  if (CalendarIcon* icon = _calendarIcon.get()) icon->eventType = MemberManager::Instance()->todayCalendarType;
}

}  // namespace Plimora
