/*
 * Turns entering and leaving the board's trigger into showing and hiding the marker and the HUD's
 * cafe button. Entering just offers the button; opening the menu is a separate step in
 * OnClickShowCafeteriaMenu, which also makes the hub disappear. Leaving closes the menu through
 * CafeteriaCanvas, which brings the hub back, and then withdraws the offer.
 */
#include "plimora/campus/CafeMenuBtn.h"

#include "engine/core/Objects.h"
#include "engine/render/TextMesh.h"
#include "plimora/campus/CafeteriaCanvas.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::Vector3;
using Place = TownPlaceBlueprints;

}  // namespace

void CafeMenuBtn::Awake() {
  // A canvas given by the scene is not recorded in _madeCanvas, so OnDestroy leaves it alone and
  // destroys only one made here.
  if (!cafeteriaCanvas)
    if (auto model = ResourceManager::Load<Engine::GameObject>(CafeteriaCanvas::kTemplate, ".blueprint")) {
      _madeCanvas = Engine::Instantiate(model);
      cafeteriaCanvas = _madeCanvas;
      cafeteriaCanvas->SetActive(false);
    }
  if (auto* trigger = GetComponent<TriggerArea>()) {
    Engine::Ref<CafeMenuBtn> self(this);
    trigger->OnTriggerEnterEvent.Add([self] { if (self) self->OnTriggerEnterArea(); });
    trigger->OnTriggerExitEvent.Add([self] { if (self) self->OnTriggerExitArea(); });
  }
  // Starts in the outside state, whichever way the marker was left in the scene.
  OffCanvasUI();
}

void CafeMenuBtn::OnDestroy() {
  if (_madeCanvas) Engine::Destroy(_madeCanvas.get());
}

void CafeMenuBtn::OnTriggerExitArea() {
  // OnClickClose does nothing on a menu that is not open, so walking out without opening it does
  // not touch the hub.
  if (auto* menu = cafeteriaCanvas ? cafeteriaCanvas->GetComponent<CafeteriaCanvas>() : nullptr) menu->OnClickClose();
  OffCanvasUI();
}

void CafeMenuBtn::OnCanvasUI() {
  if (worldCanvas) worldCanvas->SetActive(true);
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->ShowCafeBtn(this);
}

void CafeMenuBtn::OffCanvasUI() {
  if (worldCanvas) worldCanvas->SetActive(false);
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->HideCafeBtn();
}

void CafeMenuBtn::OnClickShowCafeteriaMenu() {
  if (cafeteriaCanvas) cafeteriaCanvas->SetActive(true);
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Disappear();
}

// A standing menu board with the marker floating over it; the trigger is the floor in front of it.
void CafeMenuBtn::BuildTemplate(Engine::GameObject& root) {
  Place::Box("Stand", root.transform(), {0.15f, 1.2f, 0.15f}, Vector3::zero(), Color(0.3f, 0.22f, 0.16f));
  Place::Box("Board", root.transform(), {1.4f, 1.0f, 0.08f}, {0, 1.2f, 0}, Color(0.16f, 0.2f, 0.17f));
  Place::Label(root.transform(), 2.5f)->SetText("MENU");
  // Raised by half its height, the trigger spans 0 to 2.5 upward, and its depth runs from -3 to 0,
  // in front of the board.
  Place::Collider(root, {3, 2.5f, 3}, {0, 1.25f, -1.5f}, true);
  Place::DetectPlayer(*root.AddComponent<TriggerArea>());
  auto* board = root.AddComponent<CafeMenuBtn>();
  Engine::GameObject* marker = Engine::GameObject::Create("WorldCanvas", root.transform());
  marker->transform()->SetLocalPosition({0, 3.1f, 0});
  Place::Box("Marker", marker->transform(), {0.35f, 0.35f, 0.35f}, Vector3::zero(), Color(1, 0.54f, 0.4f));
  // Just the marker is switched on and off, so the board and its trigger stay active.
  board->worldCanvas = marker;
}

}  // namespace Plimora
