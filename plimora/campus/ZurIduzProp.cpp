/*
 * Runs the campus door from its placing in town to its removal. Start detaches the door from the
 * prop and subscribes to its trigger and to the editor's events; editing puts the door back under
 * the prop for as long as it lasts. Entering the trigger leads to MoveToZurIduz, which either
 * refuses or stores the return pose and changes area. OnDestroy undoes the subscriptions and
 * removes the detached door.
 */
#include "plimora/campus/ZurIduzProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/TextMesh.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/core/Client.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Place = TownPlaceBlueprints;


void ZurIduzProp::Start() {
  SceneChangeArea* door = _zurIduzDoor.get();
  if (!door) return;
  // In an education town the door is switched off and stays a child of the prop, with no handler
  // subscribed.
  if (!RoadEducationTown::IsNull()) {
    door->gameObject()->SetActive(false);
    return;
  }
  door->transform()->SetParent(nullptr, true);
  // The handlers hold a Ref and test it, so an event that comes after the prop is gone does
  // nothing.
  Engine::Ref<ZurIduzProp> self(this);
  _doorHandle = door->OnTriggerEnterEvent.Add([self] {
    if (self) self->MoveToZurIduz();
  });
  if (auto* editable = GetComponent<EditableObject>()) {
    _startEditHandle = editable->OnStartEditEvent.Add([self] {
      if (self) self->OnStartEdit();
    });
    _finishEditHandle = editable->OnFinishEditEvent.Add([self] {
      if (self) self->OnFinishEdit();
    });
  }
}

void ZurIduzProp::OnDestroy() {
  if (auto* editable = GetComponent<EditableObject>()) {
    editable->OnStartEditEvent.Remove(_startEditHandle);
    editable->OnFinishEditEvent.Remove(_finishEditHandle);
  }
  if (SceneChangeArea* door = _zurIduzDoor.get()) {
    door->OnTriggerEnterEvent.Remove(_doorHandle);
    // Since Start the door stands outside the prop's hierarchy, so it would not go away together
    // with the prop.
    Engine::Destroy(door->gameObject());
  }
}

void ZurIduzProp::MoveToZurIduz() {
  if (SessionManager::Instance()->Mode() != SessionManager::SessionMode::Single) {
    using namespace UI;
    // Confirming gives back the joystick that is stopped below.
    if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                      setContent(kMultiSessionRefusal) |
                                      addConfirmButtonClicked([] { Client::ActivateJoystick(); }))
      popup->Show();
    Client::StopJoystick();
    return;
  }
  // The pose stored is that of the prop's spawn spot, and it is stored before the move starts.
  // Without a spot the earlier pose stays and the move still happens.
  if (_returnSpawn)
    if (const Engine::Transform* pose = _returnSpawn->PlayerSettingTransform()) {
      ZurIduzOutside::SetTownReturnPos(pose->position());
      ZurIduzOutside::SetTownReturnRotate(pose->rotation());
    }
  MoveToParkArea(ParkArea::Outside);
}

// As a child again the door follows each change of the prop; keeping its world pose avoids a jump
// on attaching.
void ZurIduzProp::OnStartEdit() {
  if (_zurIduzDoor) _zurIduzDoor->transform()->SetParent(transform(), true);
}

void ZurIduzProp::OnFinishEdit() {
  if (_zurIduzDoor) _zurIduzDoor->transform()->SetParent(nullptr, true);
}

// The campus door of the town: a gate with its sign, the door's trigger inside it and the spot in
// front of it (its +z side, facing away from the door) the player comes back to.
void ZurIduzProp::BuildTemplate(GameObject& root) {
  const Color frame(0.2f, 0.4f, 0.7f);
  // Posts 0.4 wide at x -1.8 and 1.8 leave a gap from -1.6 to 1.6, the 3.2 that the glow and the
  // trigger fill.
  Place::Box("LeftPost", root.transform(), {0.4f, 3.5f, 0.4f}, {-1.8f, 0, 0}, frame);
  Place::Box("RightPost", root.transform(), {0.4f, 3.5f, 0.4f}, {1.8f, 0, 0}, frame);
  Place::Box("Lintel", root.transform(), {4, 0.6f, 0.4f}, {0, 3.5f, 0}, frame);
  Place::Label(root.transform(), 4.4f)->SetText("R&D Park");
  auto* prop = root.AddComponent<ZurIduzProp>();
  GameObject* door = GameObject::Create("ZurIduzDoor", root.transform());
  Place::Box("Glow", door->transform(), {3.2f, 3.4f, 0.05f}, Vector3::zero(), Color(0.55f, 0.8f, 1.0f, 0.6f));
  Place::Collider(*door, {3.2f, 2.5f, 1.2f}, {0, 1.25f, 0}, true);
  auto* area = door->AddComponent<SceneChangeArea>();
  Place::DetectPlayer(*area);
  prop->_zurIduzDoor = area;
  GameObject* back = GameObject::Create("ReturnSpawn", root.transform());
  // The trigger ends at z 0.6, so a player put back at z 3 stands 2.4 clear of it and does not
  // walk straight in again.
  back->transform()->SetLocalPosition({0, 0, 3});
  auto* spawn = back->AddComponent<SpawnSetting>();
  spawn->_playerSettingTransform = back->transform();
  prop->_returnSpawn = spawn;
}

}  // namespace Plimora
