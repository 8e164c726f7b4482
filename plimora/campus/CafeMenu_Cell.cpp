/*
 * Fills one row of the menu from a record and builds the row's template. CellInit writes names and
 * prices as they stand, and a label or image the template leaves unset is skipped. The canvas is
 * used just for its two mark icons during the call, so the cell keeps no link to it.
 */
#include "plimora/campus/CafeMenu_Cell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "plimora/campus/CafeteriaCanvas.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

constexpr float kCellWidth = 1500;
constexpr float kCellHeight = 120;

void SetCellText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

Engine::Text* CellLabel(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                        int fontSize) {
  Engine::Text* label = Build::MakeLabel(name, parent, "", size, fontSize);
  label->rectTransform()->SetAnchoredPosition(at);
  return label;
}

}  // namespace

void CafeMenu_Cell::CellInit(const Cafe_Menu& menu, const CafeteriaCanvas& canvas) {
  SetCellText(Name, menu.name);
  SetCellText(engName, menu.eng_name);
  ShowValue(menu.etc_info);
  if (imgSpecial) {
    // The mark is set both ways: either flag shows it, and with neither it is hidden and its
    // sprite left untouched.
    imgSpecial->gameObject()->SetActive(menu._representative || menu._popular);
    // Popular wins when an item is both.
    if (menu._popular) UI::SkinSprite::Name(*imgSpecial, canvas.sprPopular);
    else if (menu._representative) UI::SkinSprite::Name(*imgSpecial, canvas.sprRepresentative);
  }
  SetCellText(hotPrice, menu.hot_price);
  SetCellText(coldPrice, menu.cold_price);
}

// An empty note hides the whole label object, not just its text.
void CafeMenu_Cell::ShowValue(const std::string& text) {
  if (!etcInfo) return;
  etcInfo->SetText(text);
  etcInfo->gameObject()->SetActive(!text.empty());
}

void CafeMenu_Cell::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {kCellWidth, kCellHeight});
  auto* size = root.AddComponent<Engine::LayoutElement>();
  size->SetPreferredWidth(kCellWidth);
  size->SetPreferredHeight(kCellHeight);
  auto* cell = root.AddComponent<CafeMenu_Cell>();
  Engine::Transform* at = root.transform();
  Engine::RectTransform* mark = Build::Child("ImgSpecial", at, {70, 70}, {-700, 0});
  cell->imgSpecial = Build::Fill(*mark->gameObject(), UI::UISkin::kPaper);
  cell->imgSpecial->SetPreserveAspect(true);
  // Hidden until CellInit finds a flag, so a row that has not been filled shows no blank square.
  mark->gameObject()->SetActive(false);
  cell->Name = CellLabel("Name", at, {620, 56}, {-340, 28}, 38);
  cell->engName = CellLabel("EngName", at, {620, 40}, {-340, -24}, 26);
  cell->etcInfo = CellLabel("EtcInfo", at, {380, 80}, {170, 0}, 24);
  // The price columns at 470 and 660 use the same x values as the HOT and ICED headers in
  // CafeteriaCanvas.cpp. Change them together, or the prices no longer line up with their headers.
  cell->hotPrice = CellLabel("HotPrice", at, {200, 80}, {470, 0}, 34);
  cell->coldPrice = CellLabel("ColdPrice", at, {200, 80}, {660, 0}, 34);
}

}  // namespace Plimora
