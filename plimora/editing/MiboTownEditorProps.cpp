// MiboTownEditor: making props from their templates, placed ids, deleting with what stands on a
// prop, and removing deleted props for good when a session ends.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/CreatePropCommand.h"
#include "plimora/editing/DeletePropCommand.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/MiboTownPropData.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {
namespace {

constexpr const char* kPropFolder = "Blueprints/MiboTown/Props/";
constexpr std::size_t kIdChoices = 1000;
}  // namespace

// A target that is placed and fits stays in the scene. One that is still unplaced or does not fit
// is put away, and the new prop takes over its turn.
void MiboTownEditor::CreatePropObject(const MiboTownPropData& data, std::int32_t propIndex) {
  EditableObject* previous = nullptr;
  if (EditableObject* target = _targetProp.get()) {
    _nextPropRotation = target->transform()->localRotation();
    previous = target;
    if (target->IsFirstMoveDone() && target->CanPlace()) {
      previous = nullptr;  // it stays where it is
    } else {
      // No command is recorded for the prop itself here. The CreatePropCommand below carries it as
      // previous, so one undo hides the new prop and selects this one again.
      Delete(false);
      // The overlap belonged to the prop just put away, and left set it would stop the creation
      // below.
      _isOverlapped = false;
    }
  }
  if (_isOverlapped) return;
  EditableObject* prop = InstantiatePropObject(MiboTownPropClientData(data), CreationPosition(),
                                               _nextPropRotation.eulerAngles(), Engine::Vector3::one(),
                                               GeneratePlacedID(), "");
  if (!prop) return;
  prop->SetPropIndex(propIndex);
  SetTargetProp(prop);
  prop->SetTargetConnectCollider();
  _editorUndo.Insert(std::make_shared<CreatePropCommand>(this, prop, previous));
  _editingObjects.emplace_back(prop);
  CheckOverlapAndFloor();
  // With no previous road piece, ExtendRoad treats the next Create pick as a free prop and not as
  // a replacement.
  _prevTarget = nullptr;
}

// Returns null when the template is missing or has no EditableObject. Both are checked before
// instantiating, so a failed call leaves nothing in the scene or the list. The caller supplies the
// placed id and records any undo command.
EditableObject* MiboTownEditor::InstantiatePropObject(const MiboTownPropClientData& data, Engine::Vector3 pos,
                                                      Engine::Vector3 rot, Engine::Vector3 scale,
                                                      std::int32_t placedId, const std::string& customName) {
  const Engine::GameObject* original =
      ResourceManager::Load<Engine::GameObject>(kPropFolder + data.BlueprintPath, ".blueprint");
  if (!original || !original->GetComponent<EditableObject>()) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(original, pos, Engine::Quaternion::identity(), nullptr);
  made->SetName(data.BlueprintPath);
  made->transform()->SetLocalRotation(Engine::Quaternion::Euler(rot));
  made->transform()->SetLocalScale(scale);
  auto* prop = made->GetComponent<EditableObject>();
  prop->Init(data);
  prop->StartEdit();
  prop->SetPlacedId(placedId);
  prop->SetCustomName(customName);
  if (auto* ground = made->GetComponent<MiboGround>()) ground->Init(prop);
  // GeneratePlacedID reads this list, so the id counts as taken from here on. ReadyToDelete leaves
  // the entry in place, which keeps a deleted prop's id reserved while an undo can still bring it
  // back.
  _editableObjects.emplace_back(prop);
  OnCreatedEvent.Invoke();
  return prop;
}

// One of the 1,000 smallest free ids, at random; never negative.
std::int32_t MiboTownEditor::GeneratePlacedID() const {
  std::vector<std::int32_t> taken;
  taken.reserve(_editableObjects.size());
  // Emptied references and negative ids take no part in the search.
  for (const Engine::Ref<EditableObject>& o : _editableObjects)
    if (o && o->PlacedId() >= 0) taken.push_back(o->PlacedId());
  std::sort(taken.begin(), taken.end());
  std::vector<std::int32_t> free;
  free.reserve(kIdChoices);
  auto next = taken.begin();
  // Both sequences rise, so one pass finds the gaps. With 0, 1 and 3 taken, the free list is 2 and
  // then 4 to 1002.
  for (std::int32_t id = 0; free.size() < kIdChoices && id < std::numeric_limits<std::int32_t>::max(); ++id) {
    while (next != taken.end() && *next < id) ++next;
    if (next != taken.end() && *next == id) continue;
    free.push_back(id);
  }
  // The upper bound of the integer Range is exclusive, so free.size() never comes out as an index.
  return free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Hides the target and what stands on it, without destroying anything. Pass false when the caller
// records the removal in a command of its own.
void MiboTownEditor::Delete(bool shouldInsertCommand) {
  EditableObject* target = _targetProp.get();
  if (!target) return;
  // Children are recorded before their parent. Undo runs backwards, so the parent returns first
  // and the children have something active to stand on.
  if (target->IsFirstMoveDone()) PrepareDeleteChild(target);
  if (shouldInsertCommand) {
    _editorUndo.Insert(std::make_shared<DeletePropCommand>(this, target));
    SetAllItemButtonTogglesOff();
  }
  ReadyToDelete(target);
  SetTargetProp(nullptr);
}

void MiboTownEditor::PrepareDeleteChild(EditableObject* parent) {
  // The children are gathered first, so the deletions below cannot disturb the walk over the
  // transform's child list.
  std::vector<EditableObject*> stacked;
  Engine::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* child = t->GetChild(i)->GetComponent<EditableObject>()) stacked.push_back(child);
  for (EditableObject* child : stacked) {
    // Going deeper first keeps the same order on every level: what stands on a child is recorded
    // before the child.
    PrepareDeleteChild(child);
    _editorUndo.Insert(std::make_shared<DeletePropCommand>(this, child));
    ReadyToDelete(child);
  }
}

void MiboTownEditor::ReadyToDelete(EditableObject* targetObject) {
  targetObject->SetHighlight(false);
  targetObject->PrepareDelete();
  auto at = std::find_if(_editingObjects.begin(), _editingObjects.end(),
                         [targetObject](const Engine::Ref<EditableObject>& o) { return o.get() == targetObject; });
  // Only the list of pieces being edited loses the prop, so LastActiveEditingObject no longer
  // finds it there.
  if (at != _editingObjects.end()) _editingObjects.erase(at);
}

// A removed plot's backend ground and home file outlive the session: the town on the backend still
// names the plot until an upload without it succeeds, so they go only then.
void MiboTownEditor::DestroyPropObject(EditableObject* propObject) {
  if (propObject->PropData().Type == static_cast<std::int32_t>(TownItemCategoryCodes::Ground)) {
    const MiboGround* ground = propObject->GetComponent<MiboGround>();
    const std::int32_t user = Network::NetworkManager::Instance()->UserSeqNoToInt();
    // Only a plot that is not a family ground and has a home file for this user is queued. Other
    // plots are just destroyed.
    if (ground && !ground->IsFamilyGround() && HomeJsonManager::IsExistGroundJsonFile(user, ground->BuildedIdx()))
      _pendingGroundDeletes.push_back(ground->BuildedIdx());
  }
  Engine::Destroy(propObject->gameObject());
}

bool MiboTownEditor::IsDefaultObject(const EditableObject* objectToCheck) const { return IsDefault(objectToCheck); }

// Returns the first match in list order, or null when no living prop has the id.
EditableObject* MiboTownEditor::GetPlacedObject(std::int32_t placedId) const {
  auto at = std::find_if(_editableObjects.begin(), _editableObjects.end(),
                         [placedId](const Engine::Ref<EditableObject>& o) { return o && o->PlacedId() == placedId; });
  return at == _editableObjects.end() ? nullptr : at->get();
}

// Clears the mark on every plot but talks at most once: three new plots give one talk, and a
// second call straight after gives none.
void MiboTownEditor::NotificationNewMiboGround() {
  bool anyNew = false;
  for (const Engine::Ref<EditableObject>& o : _editableObjects) {
    MiboGround* ground = o ? o->GetComponent<MiboGround>() : nullptr;
    if (!ground) continue;
    // The mark has to be read before the next line clears it.
    anyNew = anyNew || ground->IsNew();
    ground->SetIsNew(false);
  }
  if (anyNew) DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "02007").Forget();
}

}  // namespace Plimora
