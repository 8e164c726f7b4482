// The floor map panel of the campus canvas: six maps (five floors and the business centre) with
// their labels and buttons, the two pins and the panel's buttons.
#include "engine/ui/Button.h"
#include "plimora/campus/ZurIduzFloorMap.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/PitchZoom.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// A floor's index picks its name here, its child under the maps, labels and buttons, and the
// number handed to SelectFloor, so the order must be the same in all of them. The size is fixed by
// kFloorCount: a name too few would leave a null pointer from which a std::string is then built.
constexpr const char* kFloorNames[ZurIduzFloorMap::kFloorCount] = {"1F", "2F", "3F", "4F", "5F", "비즈니스 센터"};
// The map image spans the floor's world extent.
constexpr float kMapSide = ZurIduzFloorMap::DEFAULT_MAP_POS;

// The listener holds the map through a Ref and tests it on the click, so a click after the map is
// gone does nothing. The handler is captured by value because the caller's lambda is a temporary.
template <class Handler>
void OnClick(Engine::Button* button, ZurIduzFloorMap* map, Handler handler) {
  button->onClick.AddPersistentListener([self = Engine::Ref<ZurIduzFloorMap>(map), handler] {
    if (self) handler(*self);
  });
}

// A floor's view that takes the drag and pinch, its map image, and the pins' holder first on the image.
void BuildFloor(Engine::Transform* parent, int index) {
  Engine::RectTransform* view = Build::Child(std::string("FloorMap") + kFloorNames[index], parent, {1400, 760});
  Build::Fill(*view->gameObject(), Engine::Color(0, 0, 0, 0));
  Engine::RectTransform* image = Build::Child("MapImage", view, {kMapSide, kMapSide});
  // The green part drops by 0.05 a floor, from 0.9 at index 0 to 0.65 at index 5.
  Build::Fill(*image->gameObject(), Engine::Color(0.85f, 0.9f - 0.05f * index, 0.95f, 1));
  // Built before the floor name because the holder is found by its child position, not by its
  // name.
  Build::StretchChild("Pins", image);
  Build::MakeLabel("FloorName", image, kFloorNames[index], {400, 80}, 48)->SetColor(Engine::Color(0.3f, 0.35f, 0.45f, 0.6f));
  // The zoom acts on the image, and the pins sit under it, so they keep their place on the map.
  view->gameObject()->AddComponent<PitchZoom>()->zoomTarget = image;
  view->gameObject()->SetActive(false);
}

Engine::RectTransform* BuildPin(const char* name, Engine::Transform* parent, Engine::Color color) {
  Engine::RectTransform* pin = Build::Child(name, parent, {36, 36});
  // A pin lies over the map, so it is kept out of hit tests and does not catch a drag meant for
  // the view.
  Build::Fill(*pin->gameObject(), color)->SetRaycastTarget(false);
  pin->gameObject()->SetActive(false);
  return pin;
}

}  // namespace

void ZurIduzFloorMap::BuildTemplate(Engine::GameObject& root) {
  Build::Fill(root, Engine::Color(0.1f, 0.12f, 0.18f, 0.9f));
  auto* map = root.AddComponent<ZurIduzFloorMap>();
  Engine::RectTransform* maps = Build::Child("FloorMaps", root.transform(), {1400, 760}, {0, -40});
  Engine::RectTransform* labels = Build::Child("FloorLabels", root.transform(), {600, 80}, {0, 420});
  Engine::RectTransform* buttons = Build::Child("FloorButtons", root.transform(), {200, 760}, {-820, -40});
  for (int i = 0; i < kFloorCount; ++i) {
    BuildFloor(maps, i);
    Build::MakeLabel(kFloorNames[i], labels, kFloorNames[i], {600, 80}, 44)->gameObject()->SetActive(false);
    // With 120 between centres and buttons 100 high, the column runs from y 300 for index 0 to
    // -300 for index 5 with gaps of 20. The index is captured by value, as the loop variable is
    // gone by the time of a click.
    OnClick(Build::MakeButton(std::string("Floor") + kFloorNames[i], buttons, kFloorNames[i], {190, 100},
                              {0, 300.0f - 120.0f * i}),
            map, [i](ZurIduzFloorMap& self) { self.SelectFloor(i); });
  }
  buttons->gameObject()->SetActive(false);
  map->floorMapZip = maps->gameObject();
  map->nowFloorCountZip = labels->gameObject();
  map->btnFloorCountZip = buttons->gameObject();
  Engine::RectTransform* top = Build::Child("TopMenu", root.transform(), {700, 100}, {500, 420});
  OnClick(Build::MakeButton("MyNowLocationButton", top, "현재 위치", {300, 90}, {-160, 0}), map,
          [](ZurIduzFloorMap& self) { self.OnShowMyNowLocation(); });
  OnClick(Build::MakeButton("MyWorkLocationButton", top, "내 자리", {300, 90}, {160, 0}), map,
          [](ZurIduzFloorMap& self) { self.OnShowMyWorkLocation(); });
  top->gameObject()->SetActive(false);
  map->topMenu = top->gameObject();
  // Both pins start under the panel itself because no floor is chosen yet; a placed pin has that
  // floor's pin holder as its parent.
  map->myPositionPin = BuildPin("MyPositionPin", root.transform(), Engine::Color(0.95f, 0.3f, 0.3f));
  map->workPositionPin = BuildPin("WorkPositionPin", root.transform(), Engine::Color(0.2f, 0.45f, 0.95f));
  // A shadow under the name, both the same text.
  map->pinNameD = Build::MakeLabel("PinNameD", map->workPositionPin.get(), "", {300, 50}, 28);
  // This is 2 off the name's (0, 40) in both directions; as children of the pin, both texts move
  // with it.
  map->pinNameD->rectTransform()->SetAnchoredPosition({2, 38});
  map->pinNameD->SetColor(Engine::Color(0, 0, 0, 0.5f));
  map->pinNameA = Build::MakeLabel("PinNameA", map->workPositionPin.get(), "", {300, 50}, 28);
  map->pinNameA->rectTransform()->SetAnchoredPosition({0, 40});
  OnClick(Build::MakeButton("TeleportButton", root.transform(), "순간 이동", {300, 100}, {560, -460}), map,
          [](ZurIduzFloorMap& self) { self.OnClickTeleport(); });
  OnClick(Build::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {820, 460}), map,
          [](ZurIduzFloorMap& self) { self.CloseFloorUI(); });
  root.SetActive(false);
}

}  // namespace Plimora
