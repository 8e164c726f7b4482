// FurnitureEditor: creating, moving, turning and deleting furniture, the per-frame placement checks
// and the placement missions.
#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/EditorInput.h"
#include "plimora/editing/FurnitureCommands.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/TransformCommand.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/space/BlueprintObjectStructure.h"
#include "plimora/space/Constants.h"
#include "plimora/space/CreatorAssetInfoExpansion.h"
#include "plimora/space/State.h"
#include "plimora/space/StateStructure.h"

namespace Plimora {
namespace {

constexpr std::int32_t kSummerItemId = 238;
constexpr std::int32_t kSummerAssetSeqNos[] = {1487, 238, 1483, 1484, 1490};

int FloorMask() { return Engine::LayerMask::GetMask(EditableObject::kFloorLayer); }

Engine::Vector3 Snap(Engine::Vector3 point) {
  return Utility::ConvertToSnapVector3(point, FurnitureEditor::kSnap, false);
}

// The whole text must be a number: "1487" matches, while "1487a", an empty text or a number too
// large for 32 bits gives false.
bool IsSummerAsset(const std::optional<std::string>& seqNo) {
  if (!seqNo) return false;
  std::int32_t number = 0;
  const char* end = seqNo->data() + seqNo->size();
  const auto [stop, error] = std::from_chars(seqNo->data(), end, number);
  if (error != std::errc() || stop != end) return false;
  return std::find(std::begin(kSummerAssetSeqNos), std::end(kSummerAssetSeqNos), number) !=
         std::end(kSummerAssetSeqNos);
}

// A copy shares its template's record: each piece saves its own place under the catalogue's name.
void GiveOwnRecord(Engine::GameObject& object, const FurnitureItem& data) {
  // Existing components are reused and missing ones added, so it works for models with or without
  // a record.
  auto* state = object.GetComponent<ZARARezaz::StateStructure>();
  if (!state) state = object.AddComponent<ZARARezaz::StateStructure>();
  state->type = ZARARezaz::StateType::BlueprintObject;
  auto* structure = object.GetComponent<ZARARezaz::BlueprintObjectStructure>();
  if (!structure) structure = object.AddComponent<ZARARezaz::BlueprintObjectStructure>();
  structure->data = std::make_shared<ZARARezaz::BlueprintObject>(data.BlueprintPath);
  if (data.CreatorAssetInfo)
    structure->data->creatorAssetInfoExpansion =
        std::make_shared<ZARARezaz::CreatorAssetInfoExpansion>(data.CreatorAssetInfo->ToZARARezazExpansion());
}

}  // namespace

// Finds a spot in the middle of the view, creates the piece there, selects it and records the
// creation. Without data, camera or model no piece is created.
void FurnitureEditor::CreateFurnitureAndMove(const std::shared_ptr<FurnitureItem>& data, Engine::GameObject*) {
  if (!data) return;
  if (EditableObject* current = _targetFurniture.get()) {
    // The next piece takes over the current one's turn, so a row of pieces can be placed facing
    // the same way; the session's end resets it.
    _nextPropRotation = current->transform()->localRotation();
    // A current piece that was never put down is discarded in favour of the new one. The overlap
    // flag described that piece, so it is cleared too, or the check below would refuse the
    // creation.
    if (!current->IsFirstMoveDone()) {
      PrpareDeleteSelectFurniture();
      _isOverLap = false;
    }
  }
  if (_isOverLap) return;
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  if (!camera) return;
  const Engine::Ray view = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  // Brings the colliders up to date with transforms changed this frame before the ray is cast.
  Engine::Physics::SyncTransforms();
  Engine::RaycastHit hit;
  Engine::Vector3 spot;
  if (Engine::Physics::Raycast(view, hit, Engine::Mathf::Infinity, FloorMask(),
                               Engine::QueryTriggerInteraction::Ignore)) {
    spot = hit.point;
  } else if (view.direction.y < 0 && view.origin.y > 0) {
    // Where the view meets the ground plane; a camera at or below it has no such point.
    spot = view.origin + view.direction * (-view.origin.y / view.direction.y);
    // From height 5 with a direction y of -0.5 the factor is 10 and the heights cancel; writing 0
    // removes any rounding left over.
    spot.y = 0;
  } else if (CameraController* rig = _cameraController.get()) {
    // A view that misses the floor and does not come down to the ground falls back to the ground
    // point below the camera rig.
    const Engine::Vector3 at = rig->transform()->position();
    spot = {at.x, 0, at.z};
  }
  EditableObject* created = CreateFurniture(data, spot);
  if (!created) return;
  AddPlaceableObject(created);
  SelectFurniture(created);
  _editorUndo.Insert(std::make_shared<CreateCommand>(this, created));
  // Both checks act on the selected piece, so they follow SelectFurniture. They set the flags at
  // once, and an overlapping piece blocks the next creation unless it is itself replaced.
  CheckOverlap();
  CheckRaycastFloor();
  StartMoveFurniture();
}

// Needs non-null data and returns null, after logging, when the model is missing or has no
// EditableObject. Selecting the piece and recording the undo step are left to the caller.
EditableObject* FurnitureEditor::CreateFurniture(const std::shared_ptr<FurnitureItem>& data, Engine::Vector3 pos) {
  const std::string path = std::string(ZARARezaz::Constants::RESOURCES_FURNITURES) + data->BlueprintPath;
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  if (!model || !model->GetComponent<EditableObject>()) {
    Engine::Debug::LogError("[FurnitureEditor] no editable furniture model " + path);
    return nullptr;
  }
  Engine::GameObject* object = Engine::Instantiate(model, pos, Engine::Quaternion::identity(), _createRoot.get());
  object->SetName(data->BlueprintPath);
  // Set as a local rotation because _nextPropRotation was read from one; both are relative to the
  // parent.
  object->transform()->SetLocalRotation(_nextPropRotation);
  object->transform()->SetLocalScale(Engine::Vector3::one());
  GiveOwnRecord(*object, *data);
  auto* editable = object->GetComponent<EditableObject>();
  editable->Init(_createRoot.get(), data);
  editable->StartEdit();
  // Being in this list makes the piece take part in overlap checks, the end of the edit and the
  // final deletion.
  if (_editObjectListPointer) _editObjectListPointer->emplace_back(editable);
  OnCreatedEvent.Invoke();
  return editable;
}

void FurnitureEditor::StartMoveFurniture() {
  if (EditableObject* target = _targetFurniture.get()) target->ChangeToMoveableMaterial();
}

void FurnitureEditor::OnMoveButtonDown() {
  EditableObject* target = _targetFurniture.get();
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  if (!target || !camera) return;
  // Remembers where the piece was gripped so that it does not jump under the finger. With the
  // piece at (500, 300) and the press at (520, 280) the offset is (20, -20), and a touch at (600,
  // 400) later aims at (580, 420).
  _targetPropMoveOffset = Engine::Input::mousePosition() - camera->WorldToScreenPoint(target->transform()->position());
}

void FurnitureEditor::OnMoveButtonPress() {
  HomeDecorateEditUI* panel = _editUI.get();
  HomeEditPropsController* controls = panel ? panel->ControllerUI() : nullptr;
  if (!controls) return;
  // Small movements near the button are ignored: with the default of 20, a distance of exactly 20
  // pixels still does nothing.
  if ((controls->MoveButtonScreenPosition() - Engine::Input::mousePosition()).magnitude() > MOVE_THRESHOLD)
    UpdateMove();
}

void FurnitureEditor::UpdateMove() {
  EditableObject* target = _targetFurniture.get();
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  if (!target || !camera) return;
  // One undo step covers the whole drag. It is created while the piece is still at its old place,
  // and _isMoving holds back further steps until the button is released.
  if (!_isMoving) {
    _editorUndo.Insert(std::make_shared<TransformCommand>(this, target));
    _isMoving = true;
  }
  const bool hanger = target->_data && target->_data->canHanger;
  const Engine::Vector3 touch = Engine::Input::mousePosition();
  const Engine::Ray ray =
      camera->ScreenPointToRay({touch.x - _targetPropMoveOffset.x, touch.y - _targetPropMoveOffset.y, touch.z});
  // Pieces that can hang may land on walls as well as floors; all others find only the floor.
  const int mask = hanger ? Engine::LayerMask::GetMask(EditableObject::kFloorLayer, EditableObject::kWallLayer)
                          : FloorMask();
  Engine::Physics::SyncTransforms();
  Engine::RaycastHit hit;
  // Floor pieces snap to the grid while hanging ones keep the exact hit point. On a miss the piece
  // stays where it is for now.
  if (Engine::Physics::Raycast(ray, hit, Engine::Mathf::Infinity, mask))
    target->transform()->SetPosition(hanger ? hit.point : Snap(hit.point));
  Engine::RaycastHit below;
  // A second look, from the piece's new place, for something to stand on. With nothing found, the
  // position set above stands.
  if (!target->GetPutUpHitInfo(1000, below, nullptr, false)) return;
  const Engine::Vector3 snapped = Snap(below.point);
  // The collider may sit on a child, so the parents are searched too; the result is null when the
  // surface belongs to no furniture.
  const EditableObject* carrier = below.collider()->gameObject()->GetComponentInParent<EditableObject>();
  target->transform()->SetPosition({snapped.x, target->GetPutUpHeight(carrier), snapped.z});
}

void FurnitureEditor::OnMoveButtonUp() {
  EditableObject* target = _targetFurniture.get();
  // A press that never became a drag ends here, so the piece's first move stays open and it can
  // still be replaced by the next creation.
  if (!_isMoving || !target) return;
  _isMoving = false;
  if (!target->IsFirstMoveDone()) target->CompleteFirstMove();
  target->UpdatePutup(nullptr);
}

void FurnitureEditor::RotateFurniture() {
  EditableObject* target = _targetFurniture.get();
  if (!target) return;
  // Recorded before the turn, one undo step for each 45 degrees.
  _editorUndo.Insert(std::make_shared<TransformCommand>(this, target));
  target->transform()->Rotate(Engine::Vector3::up(), UNIT_ROTATE_ANGLE);
}

void FurnitureEditor::RecordDelete(EditableObject* object) {
  _editorUndo.Insert(std::make_shared<DeleteCommand>(this, object));
  PrpareDelete(object);
}

void FurnitureEditor::PrpareDeleteSelectFurniture() {
  EditableObject* target = _targetFurniture.get();
  if (!target) return;
  // Pieces attached to a placed piece are deleted with it, and are recorded before it.
  if (target->IsFirstMoveDone()) PrpareDeleteChild(target);
  RecordDelete(target);
  SelectFurniture(nullptr);
}

void FurnitureEditor::PrpareDeleteChild(EditableObject* parent) {
  // Collected first, so changes to the hierarchy during deletion cannot disturb the loop.
  std::vector<EditableObject*> children;
  for (Engine::Transform* child : parent->transform()->children())
    if (auto* object = child->gameObject()->GetComponent<EditableObject>()) children.push_back(object);
  for (EditableObject* child : children) {
    // Deepest first: for a cup on a tray on a table the history gets cup, tray, table, so undoing
    // backwards restores each carrier before what it carries.
    PrpareDeleteChild(child);
    RecordDelete(child);
  }
}

void FurnitureEditor::PrpareDelete(EditableObject* editObject) {
  editObject->SetHighlight(false);
  editObject->PrepareDelete();
  CheckGuideIfTutorial();
}

void FurnitureEditor::DeletePreparedFurnitures() {
  if (!_editObjectListPointer) return;
  EditableObjectList marked;
  // Does two jobs in one pass: empty references are dropped, and marked pieces move to a separate
  // list. Destroying them afterwards keeps that work away from a list that is still being
  // compacted.
  std::erase_if(*_editObjectListPointer, [&marked](const Engine::Ref<EditableObject>& object) {
    if (!object || !object->CanDelete()) return !object;
    marked.push_back(object);
    return true;
  });
  // Checked again because destroying one piece may take another marked one with it.
  for (const Engine::Ref<EditableObject>& object : marked)
    if (object) Engine::Destroy(object->gameObject());
}

// Each call starts from the movable state and withdraws it only if an overlap is found. Without a
// target the flag keeps its last value.
void FurnitureEditor::CheckOverlap() {
  EditableObject* target = _targetFurniture.get();
  if (!target) return;
  _isOverLap = false;
  target->ChangeToMoveableMaterial();
  bool overlaps = target->IsSpecialOverlap();
  if (!overlaps && _editObjectListPointer) {
    Engine::Physics::SyncTransforms();
    const Engine::Collider* own = target->editCol();
    for (const Engine::Ref<EditableObject>& other : *_editObjectListPointer) {
      EditableObject* piece = other.get();
      // Pieces marked for deletion stay in the list until the session ends, so they are skipped
      // and do not block their old place.
      if (!piece || piece == target || piece->CanDelete()) continue;
      if (Utility::CalculateOverlap(own, piece->editCol())) {
        overlaps = true;
        break;
      }
    }
  }
  if (!overlaps) return;
  target->ChangeToMoveDisableMaterial();
  _isOverLap = true;
}

void FurnitureEditor::CheckRaycastFloor() {
  EditableObject* target = _targetFurniture.get();
  if (!target) return;
  Engine::Physics::SyncTransforms();
  // The ray starts one unit above the piece, so a piece standing exactly on the floor still hits
  // it: from height 0 it is cast down from 1.
  _isRaycastFloor = Engine::Physics::Raycast(target->transform()->position() + Engine::Vector3::up(),
                                             Engine::Vector3::down(), Engine::Mathf::Infinity, FloorMask(),
                                             Engine::QueryTriggerInteraction::Ignore);
  // Only ever sets the blocked material, so it belongs after CheckOverlap, which would set the
  // movable one again.
  if (!_isRaycastFloor) target->ChangeToMoveDisableMaterial();
}

void FurnitureEditor::UpdateTargetScreenOver() {
  EditableObject* target = _targetFurniture.get();
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  CameraController* rig = _cameraController.get();
  if (!_isMoving || !target || !camera || !rig) return;
  const Engine::Vector3 point = camera->WorldToScreenPoint(target->transform()->position());
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // On a screen 1080 high the inner band runs from 200 to 880, so a dragged piece at 900 pans the
  // rig forward; at 10 units a second a frame of 0.02 seconds moves it 0.2.
  const bool insideY = point.y > kScreenEdge && point.y < height - kScreenEdge;
  const bool insideX = point.x > kScreenEdge && point.x < width - kScreenEdge;
  if (insideY && insideX) return;
  Engine::Transform* node = rig->transform();
  const float step = kPanSpeed * Engine::Time::deltaTime();
  // The vertical edge goes first: in a corner the rig moves forward or back, and sideways only
  // once the height is inside the band.
  if (!insideY) {
    node->SetPosition(node->position() + node->forward() * (point.y >= height - kScreenEdge ? step : -step));
  } else {
    node->SetPosition(node->position() + node->right() * (point.x >= width - kScreenEdge ? step : -step));
  }
}

void FurnitureEditor::AddPlaceableObject(EditableObject* objectToAdd) {
  if (!TutorialManager::IsRunning()) _placeableObjectList.emplace_back(objectToAdd);
}

void FurnitureEditor::SavePlaceableObjects() {
  if (TutorialManager::IsRunning() || _placeableObjectList.empty()) return;
  // Leaves only pieces that still exist, are not marked and were put down at least once.
  std::erase_if(_placeableObjectList, [](const Engine::Ref<EditableObject>& object) {
    return !object || object->CanDelete() || !object->IsFirstMoveDone();
  });
  auto report = [this](std::size_t index) {
    // The mission list is filled in the scene, so a short list or an empty entry is passed over.
    if (index < missionInteraction.size() && missionInteraction[index])
      missionInteraction[index]->RequestMissionState();
  };
  // Five pieces are not enough; the sixth triggers the report.
  if (_placeableObjectList.size() > 5) report(0);
  if (FindSummerEventItem()) report(1);
  // Emptied so that a second end of the same session reports nothing again.
  _placeableObjectList.clear();
}

bool FurnitureEditor::FindSummerEventItem() const {
  return std::any_of(_placeableObjectList.begin(), _placeableObjectList.end(),
                     [](const Engine::Ref<EditableObject>& o) {
                       // A piece without item data cannot match. Otherwise either the item's own
                       // id or its asset number is enough.
                       const FurnitureItem* item = o ? o->_data.get() : nullptr;
                       if (!item) return false;
                       return item->Id == kSummerItemId ||
                              (item->CreatorAssetInfo && IsSummerAsset(item->CreatorAssetInfo->assetSeqNo));
                     });
}

}  // namespace Plimora
