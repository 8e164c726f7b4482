// EditableObject: an object the user can place, move, rotate, stack or delete in a home or a town:
// its catalogue record, placed id and custom name, its edit collider (a trigger, only in edit mode)
// and player-hit collider, its outline and the colour that says whether it may stay where it is,
// what its edit collider touches, what it stands on, and for road pieces their joints. Made from
// the object's template, which carries an "EditCollider" child with a box collider. Owned by its
// GameObject; main thread only.
//
//   auto* object = instance->GetComponent<EditableObject>();
//   object->Init(parent, catalogueItem);
//   object->StartEdit();
//   if (!object->CanPlace()) object->ChangeToMoveDisableMaterial();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Highlighter.h"
#include "plimora/editing/FurnitureItem.h"
#include "plimora/editing/MiboTownPropClientData.h"
#include "plimora/editing/RoadEditData.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Plimora {

struct MiboTownPropData;

class EditableObject : public Engine::Behaviour, public Engine::ITriggerHandler {
 public:
  static constexpr const char* kEditColliderName = "EditCollider";
  static constexpr const char* kPlayerHitColliderName = "PlayerHitCollider";
  static constexpr const char* kFloorLayer = "Floor";
  static constexpr const char* kWallLayer = "Wall";
  static constexpr const char* kRoadTag = "Road";
  static constexpr const char* kPlayerTag = "Player";

  // ---- set on the template ----
  std::shared_ptr<FurnitureItem> _data;
  Engine::Ref<Engine::GameObject> editCollider;
  Engine::Ref<Engine::GameObject> playerHitCollider;
  Engine::Event<> OnFinishEditEvent;
  Engine::Event<> OnStartEditEvent;
  // When the object is finally deleted.
  Engine::Event<> OnDeleteEvent;
  bool _isOverlapCreateObj = false;
  MiboTownPropClientData _propClientData;
  // 0: no limit on objects of this template in one editor.
  std::int32_t limitCreate = 0;

  std::optional<RoadEditData> roadEditData;
  // The world side of each road direction, indexed by Direction - 2.
  static constexpr std::array<Engine::Vector3, 4> targetVector = {
      Engine::Vector3(0, 0, -1), Engine::Vector3(1, 0, 0), Engine::Vector3(0, 0, 1), Engine::Vector3(-1, 0, 0)};

  EditableObject() = default;
  EditableObject(const EditableObject& other) = default;

  // ---- set-up (EditableObject.cpp) ----
  // The creation hook: colliders found, outline set up, the pose at creation kept.
  void Awake() override;
  void InitHighlighter();
  void Init(const MiboTownPropClientData& data);
  void Init(Engine::Transform* parent, std::shared_ptr<FurnitureItem> data);
  void Init(const MiboTownPropData& data);
  // Down onto the "Floor" below when the object sank under it.
  void UpdateUpToFloorPosition();
  void SetRoadTag();

  // ---- edit mode ----
  void StartEdit();
  void EndEdit();
  void Selected() { _isSelected = true; }
  void UnSelected() { _isSelected = false; }
  void SetHighlight(bool on);
  void ChangeToOriginMaterial();
  void ChangeToMoveableMaterial();
  void ChangeToMoveDisableMaterial();
  void ChangeToRoadEducationErrorMaterial(int colorIndex);
  void CompleteFirstMove() { _isFirstMoveComplete = true; }
  // Deleting inside an edit session only hides and marks; the session's end destroys.
  void PrepareDelete();
  void ResetDelete();
  void OnDelete() { OnDeleteEvent.Invoke(); }
  // Back under its own parent, world pose kept, so stacked objects are saved flat.
  void PrepareSave();

  // ---- overlap ----
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  bool CanPlace() const;
  void Update() override;
  void UpdateSpecialOverlap();
  void CalculateSpecialOverlap(Engine::Collider& other);

  // ---- stacking (EditableObjectStacking.cpp) ----
  bool GetPutUpHitInfo(float rayHeight, Engine::RaycastHit& hit, const EditableObject* ignoreTarget, bool isMouse) const;
  EditableObject* GetPutUpObject(float rayHeight, const EditableObject* ignoreTarget, bool isMouse) const;
  float GetPutUpHeight(const EditableObject* putUpObj) const;
  void UpdatePutup(const EditableObject* ignoreTarget);

  // ---- road links (EditableObjectRoad.cpp) ----
  bool SetTargetConnectCollider();
  void SetRoadVector(RoadEditType roadType, Engine::BoxCollider& collider);
  void SetRoadEditData(RoadEditType type, Direction direction, Engine::BoxCollider& collider);
  Engine::Vector3 GetColliderBound(Direction direction);
  bool CheckAroundOverlap(Direction roadEditButton) const;

  // ---- properties ----
  bool IsOverlapCreateObj() const { return _isOverlapCreateObj; }
  const MiboTownPropClientData& PropData() const { return _propClientData; }
  MiboTownPropClientData& PropData() { return _propClientData; }
  std::int32_t PropIndex() const { return _propIndex; }
  void SetPropIndex(std::int32_t index) { _propIndex = index; }
  std::int32_t PlacedId() const { return _placedId; }
  void SetPlacedId(std::int32_t id) { _placedId = id; }
  bool IsDeletableObject() const { return _isDeletableObject; }
  const std::string& CustomName() const { return _customName; }
  void SetCustomName(std::string name) { _customName = std::move(name); }
  Engine::Collider* editCol() const { return _editCol.get(); }
  Engine::Highlighter* Highlighter() const { return _highlighter.get(); }
  Engine::Transform* OriginParent() const { return _originParent.get(); }
  bool IsFirstMoveDone() const { return _isFirstMoveComplete; }
  Engine::Vector3 InitialPosition() const { return _initialPosition; }
  Engine::Quaternion InitialRotation() const { return _initialRotation; }
  bool CanDelete() const { return _canDelete; }
  bool IsSelected() const { return _isSelected; }
  bool IsSpecialOverlap() const { return _isSpecialOverlap; }
  std::int32_t LimitCreate() const { return limitCreate; }
  const std::vector<Engine::Ref<Engine::Collider>>& StayCols() const { return _stayCols; }
  const std::vector<Engine::Ref<Engine::Collider>>& StayFloorCols() const { return _stayFloorCols; }
  // The edit collider's world box, the physics world first brought up to moved nodes.
  Engine::Bounds EditBounds() const;
  Engine::Vector3 centerPos() const { return EditBounds().center; }
  bool _nowEditing() const;

 private:
  bool IsRoad() const { return _propClientData.IsRoad(); }
  bool DataFlag(bool FurnitureItem::*flag) const { return _data && (*_data).*flag; }
  void SwitchEditMode(bool editing);
  void ClearOverlap();
  void ApplyCreatorAsset(const std::shared_ptr<CreatorAssetInfo>& info);
  void SetParentKeepingPose(Engine::Transform* parent);

  std::int32_t _propIndex = -1;
  std::int32_t _placedId = -1;
  bool _isDeletableObject = true;
  std::string _customName;
  Engine::Ref<Engine::Collider> _editCol;
  Engine::Ref<Engine::Transform> _originParent;
  Engine::Ref<Engine::Highlighter> _highlighter;
  bool _isFirstMoveComplete = false;
  Engine::Vector3 _initialPosition;
  Engine::Quaternion _initialRotation = Engine::Quaternion::identity();
  bool _canDelete = false;
  float _editColYOffSet = 0;
  bool _isSelected = false;
  bool _isSpecialOverlap = false;
  std::vector<Engine::Ref<Engine::Collider>> _stayCols;
  std::vector<Engine::Ref<Engine::Collider>> _stayFloorCols;
};

}  // namespace Plimora
