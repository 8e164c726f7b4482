/*
 * Marks one floor in a column of texts by turning its text white and moving a marker image to its
 * slot. Awake records each text's parent slot, Start lights the area set for the scene, and
 * SetCurrentFloor first turns the texts black, then lights at most one. BuildTemplate makes the
 * column, marker and texts that these methods rely on.
 */
#include "plimora/campus/ZurIduzNaviUI.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Under the campus canvas.
constexpr int kNaviSortingOrder = 9;

}  // namespace

void ZurIduzNaviUI::Awake() {
  _instance = this;
  _floorTextRectTransforms.clear();
  for (const Engine::Ref<Engine::Text>& text : _floorTexts) {
    Engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    // A missing text or slot still adds a null, so both lists keep the same indices.
    _floorTextRectTransforms.emplace_back(parent ? parent->GetComponent<Engine::RectTransform>() : nullptr);
  }
}

void ZurIduzNaviUI::Start() { SetCurrentFloor(_area); }

void ZurIduzNaviUI::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void ZurIduzNaviUI::clearUI() {
  for (const Engine::Ref<Engine::Text>& text : _floorTexts)
    if (text) text->SetColor(Engine::Color::black());
}

void ZurIduzNaviUI::SetCurrentFloor(ParkArea area) {
  clearUI();
  // Area value 2 is the first text and 4 the third; 1 gives -1 and lights nothing, as does an
  // index past the last text.
  const int index = static_cast<int>(area) - 2;
  const bool lit = index >= 0 && index < static_cast<int>(_floorTexts.size()) && _floorTexts[index];
  // Left where it was, the marker would light a floor the player is not on.
  if (_currentFloorImg) _currentFloorImg->gameObject()->SetActive(lit);
  if (!lit) return;
  _floorTexts[index]->SetColor(Engine::Color::white());
  const Engine::RectTransform* slot = _floorTextRectTransforms[index].get();
  if (_currentFloorImg && slot) _currentFloorImg->SetAnchoredPosition(slot->anchoredPosition());
}

void ZurIduzNaviUI::BuildTemplate(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kNaviSortingOrder);
  Engine::RectTransform* column = Build::Child("Floors", root.transform(), {90, 420});
  column->SetAnchorMin({0, 0.5f});
  column->SetAnchorMax({0, 0.5f});
  column->SetAnchoredPosition({80, 0});
  Build::Fill(*column->gameObject(), Engine::Color(0.1f, 0.15f, 0.25f, 0.6f));
  auto* navi = root.AddComponent<ZurIduzNaviUI>();
  // A sibling of the slots, so a slot's anchoredPosition can be given to it unchanged.
  Engine::RectTransform* marker = Build::Child("CurrentFloorImg", column, {80, 70});
  Build::Fill(*marker->gameObject(), Engine::Color(0.2f, 0.55f, 0.95f));
  navi->_currentFloorImg = marker;
  static constexpr std::array<const char*, 5> kFloors = {"2F", "3F", "4F", "5F", "BC"};
  // A slot every 80 units: y runs from -160 at i = 0 to 160 at i = 4.
  for (std::size_t i = 0; i < kFloors.size(); ++i) {
    Engine::RectTransform* slot =
        Build::Child(std::string("Slot") + kFloors[i], column, {80, 70}, {0, -160.0f + 80.0f * static_cast<float>(i)});
    navi->_floorTexts.emplace_back(Build::MakeLabel("Text", slot, kFloors[i], {80, 70}, 32));
  }
}

}  // namespace Plimora
