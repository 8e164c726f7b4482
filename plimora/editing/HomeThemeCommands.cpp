/*
 * Undoing a theme swaps a recorded list of models back into the live structure through Restore,
 * which both commands share. The door command restores one list, the layer's States, which is also
 * the list a save rebuilds; the structure command restores the Geometries of each recorded group.
 * Layer, room and editor are held as Refs and resolved at undo time, so a command whose target has
 * been destroyed does nothing.
 */
#include "plimora/editing/HomeThemeCommands.h"

#include "engine/core/Objects.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {
namespace {

// The theme's models go; the ones it replaced come back in their order.
void Restore(ObjectList& current, const ObjectList& origin, FurnitureEditor* editor) {
  // Walks a copy, so the loop stays valid if the live list changes while models are being removed.
  for (const Engine::Ref<Engine::GameObject>& shown : ObjectList(current)) {
    Engine::GameObject* object = shown.get();
    if (!object) continue;
    // The editor drops its entry while the object still exists; after Destroy there would be
    // nothing valid to hand over.
    if (editor) editor->RemoveInactiveObj(object);
    Engine::Destroy(object);
  }
  current = origin;
  for (const Engine::Ref<Engine::GameObject>& back : origin)
    if (Engine::GameObject* object = back.get()) object->SetActive(true);
}

}  // namespace

HomeDoorCreateCommand::HomeDoorCreateCommand(ZARARezaz::SpaceLayerStructure* spaceStructure, ObjectList originDoors,
                                             FurnitureEditor* furnitureEditor)
    : _originDoors(std::move(originDoors)), _spaceStructure(spaceStructure), _editor(furnitureEditor) {}

void HomeDoorCreateCommand::UnExecute() {
  if (ZARARezaz::SpaceLayerStructure* layer = _spaceStructure.get())
    Restore(layer->States, _originDoors, _editor.get());
}

HomeStructureCreateCommand::HomeStructureCreateCommand(ZARARezaz::CellSpaceStructure* cellSpaceStructure,
                                                       std::map<std::int32_t, ObjectList> originDict,
                                                       FurnitureEditor* furnitureEditor)
    : _originDict(std::move(originDict)), _cellSpaceStructure(cellSpaceStructure), _editor(furnitureEditor) {}

void HomeStructureCreateCommand::UnExecute() {
  ZARARezaz::CellSpaceStructure* room = _cellSpaceStructure.get();
  if (!room) return;
  for (const auto& [key, origin] : _originDict) {
    // Keys outside the room's present groups are skipped and the rest still restored: with 3
    // groups, keys 0 to 2 apply and 3 is passed over.
    if (key < 0 || static_cast<std::size_t>(key) >= room->Groups.size()) continue;
    Engine::GameObject* groupObject = room->Groups[key].get();
    auto* group = groupObject ? groupObject->GetComponent<ZARARezaz::GroupStructure>() : nullptr;
    if (group) Restore(group->Geometries, origin, _editor.get());
  }
}

}  // namespace Plimora
