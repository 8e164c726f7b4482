// FurnitureEditor: wall, floor and door themes.
#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/EditableCellSpace.h"
#include "plimora/editing/EditableDoor.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeThemeCommands.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/Constants.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/State.h"

namespace Plimora {
namespace {

// A model that fails to load is logged and comes back as null; both callers then stop before any
// object is replaced.
Engine::GameObject* LoadTheme(const std::string& themePath) {
  const std::string path = std::string(ZARARezaz::Constants::RESOURCES_FURNITURES) + themePath;
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  if (!model) Engine::Debug::LogError("[FurnitureEditor] no theme model " + path);
  return model;
}

// A copy of the theme under `parent` at the replaced model's local pose.
Engine::GameObject* Replace(const Engine::GameObject& model, const Engine::GameObject& replaced,
                            Engine::Transform* parent, const std::string& name) {
  Engine::GameObject* made = Engine::Instantiate(&model, parent, false);
  const Engine::Transform* from = replaced.transform();
  // The pose is copied in local space, which fits because the callers pass the group or layer that
  // holds the replaced object as `parent`.
  made->transform()->SetLocalPosition(from->localPosition());
  made->transform()->SetLocalRotation(from->localRotation());
  made->transform()->SetLocalScale(from->localScale());
  made->SetName(name);
  return made;
}

}  // namespace

// Offers the theme to the selected room, floor and door in turn. An empty selection is passed as
// null or found null and does nothing, so callers need not know what is selected.
void FurnitureEditor::ApplyTheme(const std::string& themePath) {
  ChangeCellSpaceStructure(_selectRoom.get(), themePath);
  ChangeCellSpaceStructure(_selectFloor.get(), themePath);
  ChangeDoor(themePath);
}

void FurnitureEditor::ChangeRoomWall(const std::string& changeWallPath) {
  ChangeCellSpaceStructure(_selectRoom.get(), changeWallPath);
}

void FurnitureEditor::ChangeFloor(const std::string& changeFloorPath) {
  ChangeCellSpaceStructure(_selectFloor.get(), changeFloorPath);
}

// Swaps every geometry in the room's groups for a copy of the theme model. The old geometries are
// switched off rather than destroyed, and the undo command receives them so that the change can be
// taken back.
void FurnitureEditor::ChangeCellSpaceStructure(EditableCellSpace* targetcellSpace, const std::string& changeObjPath) {
  ZARARezaz::CellSpaceStructure* room = targetcellSpace ? targetcellSpace->CellSpace() : nullptr;
  if (!room) return;
  targetcellSpace->HideHightlight();
  std::vector<ZARARezaz::GroupStructure*> groups;
  for (const Engine::Ref<Engine::GameObject>& groupObject : room->Groups)
    if (auto* group = groupObject ? groupObject->GetComponent<ZARARezaz::GroupStructure>() : nullptr)
      groups.push_back(group);
  Engine::GameObject* model = LoadTheme(changeObjPath);
  if (!model) return;
  std::map<std::int32_t, ObjectList> origin;
  for (std::int32_t key = 0; key < static_cast<std::int32_t>(groups.size()); ++key) {
    ZARARezaz::GroupStructure* group = groups[key];
    ObjectList made;
    // Empty references get no copy, so the new list can be shorter than the old one.
    for (const Engine::Ref<Engine::GameObject>& old : group->Geometries)
      if (old) made.emplace_back(Replace(*model, *old, group->transform(), changeObjPath));
    for (const Engine::Ref<Engine::GameObject>& old : group->Geometries) {
      if (!old) continue;
      // The editor keeps its own list of the switched-off objects besides the one handed to the
      // undo command.
      _inactiveObjs.push_back(old);
      old->SetActive(false);
    }
    // The old list has to be copied out before the next line overwrites it, or the undo command
    // would have nothing to restore.
    origin[key] = group->Geometries;
    group->Geometries = std::move(made);
  }
  _editorUndo.Insert(std::make_shared<HomeStructureCreateCommand>(room, std::move(origin), this));
  // The room now shows different models, so the highlight is marked dirty before it is shown
  // again.
  targetcellSpace->SetHighlightDirty();
  targetcellSpace->ShowHightlight();
}

// Does for a door layer what ChangeCellSpaceStructure does for a room: each non-null state is
// replaced by a themed copy at its pose, and the old states are switched off and handed to the
// undo command.
void FurnitureEditor::ChangeDoor(const std::string& changeDoorPath) {
  EditableDoor* door = _selectDoor.get();
  ZARARezaz::SpaceLayerStructure* layer = door ? door->SpaceLayerStructure() : nullptr;
  if (!layer) return;
  door->HideHightlight();
  ObjectList originDoors;
  for (const Engine::Ref<Engine::GameObject>& state : layer->States)
    if (state) originDoors.push_back(state);
  Engine::GameObject* model = LoadTheme(changeDoorPath);
  if (!model) return;
  ObjectList made;
  for (const Engine::Ref<Engine::GameObject>& old : originDoors) {
    Engine::GameObject* fresh = Replace(*model, *old, layer->transform(), changeDoorPath);
    auto* from = old->GetComponent<ZARARezaz::DoorwayStructure>();
    auto* to = fresh->GetComponent<ZARARezaz::DoorwayStructure>();
    // The layer keeps its door kinds: the theme only changes the look.
    if (from && from->data && to && to->data) {
      // The record is held by shared pointer, so it is copied before its type is written. Writing
      // through the old pointer would change the type for every other holder of that record.
      to->data = std::make_shared<ZARARezaz::Doorway>(*to->data);
      to->data->type = from->data->type;
    }
    made.emplace_back(fresh);
  }
  for (const Engine::Ref<Engine::GameObject>& old : layer->States) {
    if (!old) continue;
    _inactiveObjs.push_back(old);
    old->SetActive(false);
  }
  // The originals live on in originDoors, which was filled before this and moves into the undo
  // command next.
  layer->States = std::move(made);
  _editorUndo.Insert(std::make_shared<HomeDoorCreateCommand>(layer, std::move(originDoors), this));
  door->SetHighlightDirty();
  door->ShowHightlight();
}

// Only forgets the object: every equal entry leaves the list, while the object itself is neither
// destroyed nor switched back on.
void FurnitureEditor::RemoveInactiveObj(Engine::GameObject* object) {
  std::erase(_inactiveObjs, Engine::Ref<Engine::GameObject>(object));
}

}  // namespace Plimora
