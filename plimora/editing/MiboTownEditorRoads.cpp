// MiboTownEditor: roads grown piece by piece from the selected piece, joint to joint where the kinds
// match and edge to edge where they do not, and a road piece replaced by another kind in its place.
#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/editing/CreatePropCommand.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {
namespace {

// Plain addition without wrapping. CheckRotate handles the sides that would run past either end
// before it calls this.
Direction Turned(Direction state, int steps) {
  return static_cast<Direction>(static_cast<int>(state) + steps);
}

Direction Opposite(Direction d) {
  switch (d) {
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    default: return d;
  }
}

// Relies on the four sides being consecutive in the enum, with Up first and Right last.
bool IsSide(Direction d) { return d >= Direction::Up && d <= Direction::Right; }

// Creates the data on first use, so it suits writers. The lookups below test for missing data
// instead and leave the piece unchanged.
RoadEditData& RoadData(EditableObject& object) {
  if (!object.roadEditData) object.roadEditData.emplace();
  return *object.roadEditData;
}

// Where the joint on that side sits in the world, or none when the piece has no joint there.
const Engine::BoxCollider* Joint(const EditableObject& piece, Direction side) {
  if (!piece.roadEditData) return nullptr;
  auto found = piece.roadEditData->roadColiderDic.find(side);
  return found == piece.roadEditData->roadColiderDic.end() ? nullptr : found->second.get();
}

std::optional<RoadEditType> JointType(const EditableObject& piece, Direction side) {
  if (!piece.roadEditData) return std::nullopt;
  auto found = piece.roadEditData->roadTypeDic.find(side);
  if (found == piece.roadEditData->roadTypeDic.end()) return std::nullopt;
  return found->second;
}

// When several sides have the type, the earliest in gatheredSides wins.
std::optional<Direction> FirstSideOfType(const EditableObject& piece, RoadEditType type) {
  if (!piece.roadEditData) return std::nullopt;
  for (Direction side : piece.roadEditData->gatheredSides)
    if (JointType(piece, side) == type) return side;
  return std::nullopt;
}

// Stands in when no catalogue entry was picked: the road then grows by another piece with the same
// blueprint.
MiboTownPropData EntryOf(const EditableObject& piece) {
  return MiboTownPropData(piece.PropData().IsSolid, static_cast<std::int32_t>(TownItemCategoryCodes::Road),
                          piece.PropData().BlueprintPath);
}

}  // namespace

// The editor is handed over as a reference, so the static coroutine can notice that it was
// destroyed while waiting.
Engine::Task<> MiboTownEditor::OnClickRoadEditArrowButton(Direction roadEditButton,
                                                          std::optional<MiboTownPropData> data,
                                                          std::optional<std::int32_t> propIndex) {
  return ExtendRoad(this, roadEditButton, std::move(data), propIndex);
}

// Searches from the newest piece back, passing over destroyed ones and those hidden by an undo.
EditableObject* MiboTownEditor::LastActiveEditingObject() const {
  for (auto at = _editingObjects.rbegin(); at != _editingObjects.rend(); ++at)
    if (EditableObject* object = at->get(); object && object->gameObject()->activeInHierarchy()) return object;
  return nullptr;
}

// Create replaces the selected road piece, and a side grows the road from it. The new piece is
// instantiated and selected, then moved into place across a possible wait, and only after that
// recorded for undo and added to the edited pieces.
Engine::Task<> MiboTownEditor::ExtendRoad(Engine::Ref<MiboTownEditor> self, Direction roadEditButton,
                                          std::optional<MiboTownPropData> data,
                                          std::optional<std::int32_t> propIndex) {
  MiboTownEditor* editor = self.get();
  if (!editor) co_return;
  const bool replace = roadEditButton == Direction::Create;
  Engine::Ref<EditableObject> old = editor->_targetProp;
  if (!old && !replace) co_return;
  if (old && old->CheckAroundOverlap(roadEditButton)) co_return;
  if (!editor->_editingObjects.empty())
    if (EditableObject* last = editor->_editingObjects.back().get()) RoadData(*last).nextDir = roadEditButton;
  // Only a road piece is replaced; anything else selected stays, and the pick makes a free prop.
  if (replace && (!editor->_prevTarget || !old || !old->PropData().IsRoad())) {
    if (data) editor->CreatePropObject(*data, propIndex.value_or(-1));
    co_return;
  }
  // The position is read while the old piece is still in place; the new one starts from its x and
  // z at height 0.
  const Engine::Vector3 p = old->transform()->position();
  if (replace) {
    // The old piece gets no delete command, because the CreatePropCommand below holds it and
    // brings it back on undo.
    editor->Delete(false);
  } else {
    // Kept for a later replacement, since Create names no side. After growing to the Right,
    // picking another kind attaches it to the Right of the same previous piece.
    editor->prevDir = roadEditButton;
    editor->_prevTarget = editor->LastActiveEditingObject();
  }
  // With no active edited piece to grow from, the selected road piece itself becomes the one to
  // attach to.
  if (!editor->_prevTarget && old->gameObject()->CompareTag(EditableObject::kRoadTag)) editor->_prevTarget = old;
  const MiboTownPropData entry = data ? *data : EntryOf(*old);
  Engine::Ref<EditableObject> made =
      editor->InstantiatePropObject(MiboTownPropClientData(entry), {p.x, 0, p.z}, Engine::Vector3::zero(),
                                    Engine::Vector3::one(), editor->GeneratePlacedID(), "");
  if (!made) {
    // The template is missing: the piece it was to replace comes back as it was.
    if (replace) {
      old->ResetDelete();
      editor->SetTargetProp(old.get());
    }
    co_return;
  }
  made->SetPropIndex(propIndex.value_or(old->PropIndex()));
  editor->SetTargetProp(made.get());
  made->transform()->SetLocalRotation(editor->_nextPropRotation);
  co_await editor->SetRoadPosition(roadEditButton, made.get());
  // The wait may have outlived the editor or the new piece, so both are looked up again before any
  // member is used.
  editor = self.get();
  if (!editor || !made) co_return;
  editor->_editorUndo.Insert(std::make_shared<CreatePropCommand>(editor, made.get(), old.get()));
  // Added only now, so that during placement the newest edited piece is still an older one.
  editor->_editingObjects.emplace_back(made.get());
  RoadData(*made).prevTarget = editor->_prevTarget;
  // Comes last because the check needs the final position.
  editor->CheckOverlapAndFloor();
}

// Both pieces get their connecting colliders set before the position is worked out from them.
// After the wait only the local reference is used, never a member.
Engine::Task<> MiboTownEditor::SetRoadPosition(Direction roadEditButton, EditableObject* targetProp) {
  Engine::Ref<EditableObject> target = targetProp;
  if (EditableObject* previous = _prevTarget.get()) previous->SetTargetConnectCollider();
  targetProp->SetTargetConnectCollider();
  const Engine::Vector3 at = co_await GetRoadVector(targetProp, roadEditButton);
  if (target) target->transform()->SetPosition(at);
}

Engine::Task<Engine::Vector3> MiboTownEditor::GetRoadVector(EditableObject* targetProp, Direction roadEditButton) {
  // A replacement attaches the way the piece it replaces did.
  co_return co_await CheckConnetCollider(targetProp, roadEditButton == Direction::Create ? prevDir : roadEditButton);
}

// Places a piece so that its joint meets the previous piece's joint of the same type. Without a
// joint on that side or a matching type, the pieces are set edge to edge instead.
Engine::Task<Engine::Vector3> MiboTownEditor::CheckConnetCollider(EditableObject* targetProp,
                                                                 Direction roadEditButton) {
  if (!_prevTarget) _prevTarget = _targetProp;
  EditableObject* previous = _prevTarget.get();
  if (!previous) co_return targetProp->transform()->position();
  // The button names a side in the world, while the joints are stored by the piece's own sides, so
  // the previous piece's turn has to be taken out first.
  const Direction key = CheckRotate(previous, roadEditButton);
  const Engine::BoxCollider* joint = Joint(*previous, key);
  const std::optional<RoadEditType> type = JointType(*previous, key);
  const std::optional<Direction> dir = type ? FirstSideOfType(*targetProp, *type) : std::nullopt;
  if (!joint || !dir) co_return ConnectEditCollider(targetProp, roadEditButton);
  const Engine::Vector3 v = joint->bounds().center;
  // Nothing of the editor is touched after the turn's frame: the editor may be gone by then.
  EditableObject* turned = co_await RotateTargetProp(targetProp, roadEditButton, *dir);
  const Engine::BoxCollider* own = turned ? Joint(*turned, *dir) : nullptr;
  if (!own) co_return v;
  const Engine::Vector3 c = own->bounds().center;
  // Subtracts the joint's offset from the piece's origin. With the meeting point at x 6, the piece
  // at x 4 and its joint at x 3, the offset is -1 and the piece goes to x 7, which brings its
  // joint to 6.
  co_return v - (c - turned->transform()->position());
}

// Turns the piece so that its side dir faces back to the previous piece. The parameter prevDir
// hides the member of that name. Returns null when the piece is destroyed during the wait.
Engine::Task<EditableObject*> MiboTownEditor::RotateTargetProp(EditableObject* targetProp, Direction prevDir,
                                                               Direction dir) {
  Engine::Ref<EditableObject> target = targetProp;
  // Adding 4 keeps the remainder from going negative. Growing Up with a joint on Up gives 0 and a
  // turn of 180 degrees; with a joint on Down it gives 2 and no turn.
  const int r = (static_cast<int>(prevDir) - static_cast<int>(dir) + 4) % 4;
  targetProp->transform()->SetEulerAngles({0, 180.0f - 90.0f * static_cast<float>(r), 0});
  // The physics bounds follow the turn only in the next frame.
  co_await Engine::NextFrame();
  co_return target.get();
}

Engine::Vector3 MiboTownEditor::ConnectEditCollider(EditableObject* targetProp, Direction roadEditButton) {
  EditableObject* previous = _prevTarget.get();
  if (!previous) return targetProp->transform()->position();
  const Engine::Vector3 a = previous->GetColliderBound(roadEditButton);
  // The new piece touches with the side facing back, so growing Right measures its Left side,
  // converted to the piece's own sides.
  const Engine::Vector3 b = targetProp->GetColliderBound(CheckRotate(targetProp, Opposite(roadEditButton)));
  // Adding the components gives a length only for a vector along one axis. Extents of (2, 0, 0)
  // and (-1.5, 0, 0) put the centres 3.5 apart, plus offset.
  const float f = offset + std::fabs(a.x + a.y + a.z) + std::fabs(b.x + b.y + b.z);
  // A piece just taken away for its replacement has no bounds any more; it still stands where it was.
  const bool shown = previous->gameObject()->activeInHierarchy();
  const Engine::Vector3 centre = shown ? previous->centerPos() : previous->transform()->position();
  Engine::Vector3 q(centre.x, 0, centre.z);
  // The table starts at the first side, hence the 2 taken off the index. The test keeps None and
  // Create from reaching it; for them the centre is used unmoved.
  if (IsSide(roadEditButton))
    q += EditableObject::targetVector[static_cast<std::size_t>(roadEditButton) - 2] * f;
  return CalculateSnapVector3(q, 0.25f, false);
}

// Turns a side in the world into the piece's own side. At 90 degrees the piece's Up points to the
// world's Right, so Right gives Up. Only quarter turns are converted.
Direction MiboTownEditor::CheckRotate(const EditableObject* targetProp, Direction roadEditState) {
  // None and Create name no side: turning them would make up one.
  if (!IsSide(roadEditState)) return roadEditState;
  const float y = targetProp->transform()->localEulerAngles().y;
  // One step forward through the order Up, Left, Down, Right, with Right going round to Up.
  if (Engine::Mathf::Approximately(y, 90)) {
    return roadEditState == Direction::Right ? Direction::Up : Turned(roadEditState, 1);
  }
  if (Engine::Mathf::Approximately(y, 180)) {
    // Two steps from Right or Down would pass the end of the sides, so both are named outright.
    if (roadEditState == Direction::Right) return Direction::Left;
    if (roadEditState == Direction::Down) return Direction::Up;
    return Turned(roadEditState, 2);
  }
  // The same turn can be written as -90 or 270, and both are accepted.
  if (Engine::Mathf::Approximately(y, -90) || Engine::Mathf::Approximately(y, 270)) {
    return roadEditState == Direction::Up ? Direction::Right : Turned(roadEditState, -1);
  }
  // An unturned piece ends here, and so does one at an angle between quarter turns.
  return roadEditState;
}

}  // namespace Plimora
