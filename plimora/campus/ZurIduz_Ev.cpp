/*
 * Opens the elevator panel through the ZurIduz_tp hub when its trigger is entered, and builds the
 * door's template with that trigger.
 */
#include "plimora/campus/ZurIduz_Ev.h"

#include "engine/render/TextMesh.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void ZurIduz_Ev::Awake() {
  _enterHandle = OnTriggerEnterEvent.Add([] {
    // The hub is looked up on each entry, so no pointer to it is kept, and without a hub the entry
    // does nothing.
    if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->ShowElevatorUI();
  });
}

void ZurIduz_Ev::OnDestroy() { OnTriggerEnterEvent.Remove(_enterHandle); }

// Two closed doors in a frame, the trigger in front of them (-z).
void ZurIduz_Ev::BuildTemplate(Engine::GameObject& root) {
  using Place = TownPlaceBlueprints;
  const Engine::Color metal(0.7f, 0.72f, 0.76f);
  Place::Box("Frame", root.transform(), {3, 3.2f, 0.3f}, {0, 0, 0.3f}, Engine::Color(0.3f, 0.32f, 0.36f));
  Place::Box("LeftDoor", root.transform(), {1.2f, 2.8f, 0.1f}, {-0.62f, 0, 0.1f}, metal);
  Place::Box("RightDoor", root.transform(), {1.2f, 2.8f, 0.1f}, {0.62f, 0, 0.1f}, metal);
  Place::Label(root.transform(), 3.6f)->SetText("EV");
  // A depth of 1.6 centred at -0.8 spans z from -1.6 to 0, and a height of 2.5 centred at 1.25
  // starts at 0.
  Place::Collider(root, {2.4f, 2.5f, 1.6f}, {0, 1.25f, -0.8f}, true);
  Place::DetectPlayer(*root.AddComponent<ZurIduz_Ev>());
}

}  // namespace Plimora
