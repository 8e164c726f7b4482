/*
 * Carries a placed object through editing. Awake finds its colliders and outline, an Init gives it
 * its data and lifts it onto the floor, and StartEdit and EndEdit swap the player's collider for
 * the edit collider and back. While the object is selected and in edit, trigger callbacks gather
 * what it touches into two lists, floor and the rest. CanPlace reads the second list, and Update
 * works out the special overlap from both.
 */
#include "plimora/editing/EditableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Highlighter.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/CreatorAssetsApplier.h"
#include "plimora/editing/MiboTownPropData.h"

namespace Plimora {
namespace {

bool OnLayer(const Engine::Collider& collider, const char* layerName) {
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  // An unknown layer name gives a negative number, which must match nothing.
  return layer >= 0 && collider.gameObject()->layer() == layer;
}

Engine::GameObject* FindChild(Engine::GameObject* root, const char* name) {
  Engine::Transform* child = root->transform()->Find(name);
  return child ? child->gameObject() : nullptr;
}

// The stay callback comes again and again for the same contact, so without the search the list
// would keep growing.
void AddOnce(std::vector<Engine::Ref<Engine::Collider>>& list, Engine::Collider& collider) {
  if (std::find(list.begin(), list.end(), Engine::Ref<Engine::Collider>(&collider)) == list.end())
    list.emplace_back(&collider);
}

void RemoveFrom(std::vector<Engine::Ref<Engine::Collider>>& list, Engine::Collider& collider) {
  list.erase(std::remove(list.begin(), list.end(), Engine::Ref<Engine::Collider>(&collider)), list.end());
}

}  // namespace

void EditableObject::Awake() {
  // A collider that is already set wins; the child of the fixed name is only the fallback.
  if (!editCollider) editCollider = FindChild(gameObject(), kEditColliderName);
  if (!playerHitCollider) playerHitCollider = FindChild(gameObject(), kPlayerHitColliderName);
  _highlighter = gameObject()->GetComponent<Engine::Highlighter>();
  if (!_highlighter) _highlighter = gameObject()->AddComponent<Engine::Highlighter>();
  InitHighlighter();
  _editCol = editCollider ? editCollider->GetComponent<Engine::Collider>() : nullptr;
  if (Engine::Collider* col = _editCol.get()) {
    col->SetIsTrigger(true);
    // The height of the box's underside from world zero, without its sign: an underside at -0.5
    // gives 0.5.
    _editColYOffSet = std::fabs(EditBounds().min().y);
  } else {
    Engine::Debug::LogError("[EditableObject] " + gameObject()->name() + " has no edit collider");
  }
  _originParent = transform()->parent();
  _initialPosition = transform()->position();
  _initialRotation = transform()->rotation();
}

void EditableObject::InitHighlighter() {
  Engine::Highlighter* h = _highlighter.get();
  h->SetOverlay(false);
  h->SetOccluder(true);
  h->SetConstantColor(ColorDefine::HighlightColor);
  h->SetConstantFadeInTime(0.1f);
  h->SetConstantFadeOutTime(0.1f);
  h->SetUseUnscaledTime(false);
}

void EditableObject::Init(const MiboTownPropClientData& data) {
  _propClientData = data;
  SetRoadTag();
  ApplyCreatorAsset(data.CreatorAssetInfo);
  UpdateUpToFloorPosition();
}

// The parent is only remembered here; PrepareSave moves the object under it. Null data is allowed
// and skips the creator asset.
void EditableObject::Init(Engine::Transform* parent, std::shared_ptr<FurnitureItem> data) {
  _originParent = parent;
  _data = std::move(data);
  if (_data) ApplyCreatorAsset(_data->CreatorAssetInfo);
  UpdateUpToFloorPosition();
}

void EditableObject::Init(const MiboTownPropData& data) {
  _propClientData = MiboTownPropClientData(data);
  UpdateUpToFloorPosition();
}

void EditableObject::ApplyCreatorAsset(const std::shared_ptr<CreatorAssetInfo>& info) {
  CreatorAssetsApplier::Apply(gameObject(), info);
}

// Only ever lifts: the ray falls from height 1000 at the object's x and z, and an object at 0 over
// a floor at 0.2 goes to 0.2, while one at 3 stays. Colliders are synced first, so the ray meets
// them where their transforms now are.
void EditableObject::UpdateUpToFloorPosition() {
  const Engine::Vector3 position = transform()->position();
  Engine::Physics::SyncTransforms();
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(Engine::Vector3(position.x, 1000, position.z), Engine::Vector3::down(), hit,
                               Engine::Mathf::Infinity, Engine::LayerMask::GetMask(kFloorLayer)) &&
      position.y < hit.point.y)
    transform()->SetPosition(hit.point);
  // Kinematic, so gravity and contacts do not move it from its place.
  if (auto* body = gameObject()->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
}

void EditableObject::SetRoadTag() {
  if (!IsRoad()) return;
  gameObject()->SetTag(kRoadTag);
  // Takes back the occluder set by InitHighlighter, so this must run after Awake.
  _highlighter->SetOccluder(false);
}

void EditableObject::StartEdit() {
  // The switch comes before the event, so listeners find the object already in edit mode; EndEdit
  // keeps the same order.
  SwitchEditMode(true);
  OnStartEditEvent.Invoke();
}

void EditableObject::EndEdit() {
  SwitchEditMode(false);
  SetRoadTag();
  OnFinishEditEvent.Invoke();
}

void EditableObject::SwitchEditMode(bool editing) {
  if (editCollider) editCollider->SetActive(editing);
  if (playerHitCollider) playerHitCollider->SetActive(!editing);
  _isSpecialOverlap = false;
  _highlighter->SetOverlay(editing);
  // Contacts gathered in the other mode no longer count, and a stale one would still block
  // CanPlace.
  ClearOverlap();
}

void EditableObject::ClearOverlap() {
  _stayCols.clear();
  _stayFloorCols.clear();
}

void EditableObject::SetHighlight(bool on) {
  if (on) {
    _highlighter->ConstantOn();
  } else {
    _highlighter->ConstantOff();
  }
}

void EditableObject::ChangeToOriginMaterial() { _highlighter->SetConstantColor(ColorDefine::HighlightColor); }
void EditableObject::ChangeToMoveableMaterial() { _highlighter->SetConstantColor(ColorDefine::Moveablecolor); }
void EditableObject::ChangeToMoveDisableMaterial() { _highlighter->SetConstantColor(ColorDefine::MoveDisableColor); }
void EditableObject::ChangeToRoadEducationErrorMaterial(int colorIndex) {
  _highlighter->SetConstantColor(ColorDefine::InputErrorColor(colorIndex));
}

// Only hides and marks the object, so ResetDelete can bring it back.
void EditableObject::PrepareDelete() {
  _canDelete = true;
  gameObject()->SetActive(false);
}

void EditableObject::ResetDelete() {
  _canDelete = false;
  gameObject()->SetActive(true);
}

void EditableObject::PrepareSave() {
  // Without a remembered parent the current one is kept, and the call below then changes nothing.
  if (!_originParent) _originParent = transform()->parent();
  SetParentKeepingPose(_originParent.get());
}

void EditableObject::SetParentKeepingPose(Engine::Transform* parent) {
  if (transform()->parent() != parent) transform()->SetParent(parent, true);
}

// Edit mode has no flag of its own: the active edit collider is the flag, so an object without one
// never gathers contacts.
bool EditableObject::_nowEditing() const { return editCollider && editCollider->activeSelf(); }

Engine::Bounds EditableObject::EditBounds() const {
  Engine::Physics::SyncTransforms();
  return _editCol ? _editCol->bounds() : Engine::Bounds();
}

// Works on stay and not on enter, so contacts that already exist when the object is selected, or
// when the lists were just emptied, are still picked up.
void EditableObject::OnTriggerStay(Engine::Collider& other) {
  if (!_nowEditing() || !_isSelected || other.gameObject()->CompareTag(kPlayerTag)) return;
  AddOnce(OnLayer(other, kFloorLayer) ? _stayFloorCols : _stayCols, other);
}

// Has no check for selection or edit mode, so a contact that ends after deselection still leaves
// the list.
void EditableObject::OnTriggerExit(Engine::Collider& other) {
  RemoveFrom(OnLayer(other, kFloorLayer) ? _stayFloorCols : _stayCols, other);
}

bool EditableObject::CanPlace() const {
  // Edit colliders are triggers: a road must not touch another piece, anything else no solid.
  const bool road = IsRoad();
  // For a chair, a solid wall blocks but another piece's edit trigger does not; for a road it is
  // the reverse. Floor contacts sit in the other list and do not block, and destroyed colliders
  // are skipped.
  return std::none_of(_stayCols.begin(), _stayCols.end(), [road](const Engine::Ref<Engine::Collider>& col) {
    return col && col->isTrigger() == road;
  });
}

void EditableObject::Update() { UpdateSpecialOverlap(); }

void EditableObject::UpdateSpecialOverlap() {
  if (!_nowEditing() || !_isSelected) return;
  _isSpecialOverlap = false;
  // Walks a copy, so a change to the list during the walk cannot break it. The floor list comes
  // last, so a floor contact of a canHanger piece has the final word over the walls.
  for (const auto* list : {&_stayCols, &_stayFloorCols})
    for (const Engine::Ref<Engine::Collider>& col : std::vector<Engine::Ref<Engine::Collider>>(*list))
      if (Engine::Collider* live = col.get()) CalculateSpecialOverlap(*live);
}

void EditableObject::CalculateSpecialOverlap(Engine::Collider& other) {
  if (!_isSelected || !_nowEditing()) return;
  // With canHanger, touching the floor is enough; a wall contact is instead measured against the
  // edit collider.
  if (DataFlag(&FurnitureItem::canHanger) && OnLayer(other, kFloorLayer)) {
    _isSpecialOverlap = true;
    return;
  }
  if (OnLayer(other, kWallLayer)) _isSpecialOverlap = Utility::CalculateOverlap(_editCol.get(), &other);
}

}  // namespace Plimora
