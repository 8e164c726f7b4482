// The campus desk's blueprint: the desk with its monitor, its chair the player walks up to, the name
// plate, the memo and seat-change buttons and the team-calendar model, facing -z.
#include "engine/core/GameObject.h"
#include "plimora/campus/ChangeSeatBtn.h"
#include "plimora/campus/OrgMemoBtn.h"
#include "plimora/campus/ZurIduzCalendarBtn.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzDeskUI.h"
#include "plimora/world/BenchInteraction.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Place = TownPlaceBlueprints;

// Builds the chair on the desk's -z side. The returned component is what the desk listens to for
// the player's coming and going.
BenchInteraction* BuildDeskChair(Engine::Transform* desk) {
  Engine::GameObject* chair = Engine::GameObject::Create(ZurIduzDesk::kChairName, desk);
  chair->transform()->SetLocalPosition({0, 0, -0.75f});
  Place::Box("Seat", chair->transform(), {0.5f, 0.45f, 0.5f}, Engine::Vector3::zero(), Engine::Color(0.2f, 0.3f, 0.5f));
  // The centre is raised by half the height of 2, so the volume starts at the floor. At 1.2 by 1.2
  // it reaches well beyond the 0.5 seat.
  Place::Collider(*chair, {1.2f, 2, 1.2f}, {0, 1, 0}, true);
  Engine::GameObject* seat = Engine::GameObject::Create("PlayerPosition", chair->transform());
  // The same 0.45 as the seat box's height, which puts the player on top of the seat.
  seat->transform()->SetLocalPosition({0, 0.45f, 0});
  auto* bench = chair->AddComponent<BenchInteraction>();
  bench->_playerPosition = seat->transform();
  return bench;
}

ZurIduzCalendarBtn* BuildDeskCalendar(Engine::Transform* desk) {
  // The 0.75 is the height of the table top, so the model stands on it. Centred at x -0.6 and 0.3
  // wide, it ends at -0.75, inside the desk's edge at -0.8.
  Engine::GameObject* model = Place::Box("Calendar", desk, {0.3f, 0.25f, 0.05f}, {-0.6f, 0.75f, 0.1f},
                                         Engine::Color(0.95f, 0.35f, 0.3f));
  auto* calendar = model->AddComponent<ZurIduzCalendarBtn>();
  // Starts hidden; ZurIduzDesk::Init shows it when the occupant leads a team.
  model->SetActive(false);
  return calendar;
}

}  // namespace

void ZurIduzDesk::BuildTemplate(Engine::GameObject& root) {
  Place::Box("Top", root.transform(), {1.6f, 0.75f, 0.8f}, Engine::Vector3::zero(), Engine::Color(0.75f, 0.6f, 0.42f));
  Place::Box("Monitor", root.transform(), {0.7f, 0.45f, 0.05f}, {0, 0.75f, 0.25f}, Engine::Color(0.12f, 0.12f, 0.15f));
  // The collider is placed by its centre: 0.375 is half of the 0.75 height, so it covers the table
  // part but not the monitor.
  Place::Collider(root, {1.6f, 0.75f, 0.8f}, {0, 0.375f, 0}, false);
  auto* desk = root.AddComponent<ZurIduzDesk>();
  desk->_interaction = BuildDeskChair(root.transform());
  desk->_calendarBtn = BuildDeskCalendar(root.transform());
  desk->_changeSeatBtn = ChangeSeatBtn::BuildTemplate(root.transform());
  desk->_memoBtn = OrgMemoBtn::BuildTemplate(root.transform());
  desk->_infoUI = ZurIduzDeskUI::BuildTemplate(root.transform());
}

}  // namespace Plimora
