/*
 * Fills the size screen from a list of size types, using pooled cells, and fits stored images into
 * its thumbnail slots. Show resets the screen, builds the cells and remembers the pages to go back
 * to. A click travels from the cell to OnClickCell, which switches the thumbnail view and then
 * calls the action given to Show.
 */
#include "plimora/floorplan/NewSelectFloorPlanUI.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/store/DataFolder.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/floorplan/SelectionCellPool.h"

namespace Plimora {

// Copies just the template references. The pool, the choice, the action and the pages to return to
// start empty, so a copy never hands out cells that belong to the original.
NewSelectFloorPlanUI::NewSelectFloorPlanUI(const NewSelectFloorPlanUI& other)
    : Engine::Behaviour(other),
      _floorPlanCellParent(other._floorPlanCellParent),
      _floorPlanImages(other._floorPlanImages),
      _addressText(other._addressText),
      _createTargetBlueprint(other._createTargetBlueprint),
      _gridLayoutGroup(other._gridLayoutGroup),
      _selectedObj(other._selectedObj),
      _unSelectedObj(other._unSelectedObj) {}

void NewSelectFloorPlanUI::Show(const SizeTypeInfos& info, const std::string& inputAddress,
                                SelectAction selectSizeAction, Engine::GameObject* prePage,
                                Engine::GameObject* templateSelectUI) {
  // Must come first: it also clears the address label and deactivates the cells that CreateCell
  // takes again below.
  ResetUI();
  // The address is typed text, so it is escaped to keep it from being read as markup.
  if (_addressText) _addressText->SetText(Engine::RichTextMarkup::Escape(inputAddress));
  for (const auto& [size, floors] : info) CreateCell(size, floors);
  SelectionCellPool::FitHeight(_floorPlanCellParent.get(), _gridLayoutGroup.get(), static_cast<int>(info.size()));
  ViewFloorPlanUI(prePage, templateSelectUI);
  ActiveAPartThunmbNailView(false);
  // An empty action replaces the old one too; clicks then change the view and report to nobody.
  _onChangeSelectedCell = std::move(selectSizeAction);
}

void NewSelectFloorPlanUI::OnClickBackBtn() {
  ResetUI();
  SelectionCellPool::ReturnTo(*gameObject(), _preUIPage, _preUIOption);
}

// Works on aspect ratios, so both sizes must be non-zero. A square slot with a 200 by 100 image
// has fa 1 and ta 2: the height becomes 2 and y -0.5, which shows the whole image in the middle
// half of the slot.
Engine::Rect NewSelectFloorPlanUI::FitUvRect(Engine::Vector2 slot, Engine::Vector2 image, std::int32_t flipCode,
                                             bool isFloorplan) {
  Engine::Rect uv(0, 0, 1, 1);
  const float fa = slot.x / slot.y;
  const float ta = image.x / image.y;
  if (fa < ta) {
    uv.height = ta / fa;
    uv.y = (1 - uv.height) * 0.5f;
  } else {
    uv.width = fa / ta;
    uv.x = (1 - uv.width) * 0.5f;
  }
  if (!isFloorplan) return uv;
  const bool vertical = flipCode == 1 || flipCode == 3;
  const bool horizontal = flipCode == 2 || flipCode == 3;
  // A flip starts at the far edge and runs backwards over the same span: y -0.5 with height 2
  // becomes y 1.5 with height -2.
  if (vertical) {
    uv.y += uv.height;
    uv.height = -uv.height;
  }
  if (horizontal) {
    uv.x += uv.width;
    uv.width = -uv.width;
  }
  return uv;
}

void NewSelectFloorPlanUI::SetThumbnailImage(std::size_t idx, const std::filesystem::path& m_path,
                                             std::int32_t flipCode, bool isFloorplan) {
  if (idx >= _floorPlanImages.size()) return;
  // The first two slots are shown together, whichever one receives the image.
  for (std::size_t slot = 0; slot < 2 && slot < _floorPlanImages.size(); ++slot)
    if (_floorPlanImages[slot]) _floorPlanImages[slot]->gameObject()->SetActive(true);
  Engine::RawImage* target = _floorPlanImages[idx].get();
  if (!target) return;
  Engine::Result<std::string> bytes = Engine::DataFolder(m_path.parent_path()).ReadFile(m_path.filename().string());
  // The 2 by 2 size is only a start; loading the file sets the real one, which the fit below
  // reads.
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  if (!bytes || !texture->LoadImage(Engine::AsBytes(*bytes))) {
    Engine::Debug::LogError("[NewSelectFloorPlanUI] thumbnail " + m_path.filename().string() + " does not read" +
                            (bytes ? std::string() : ": " + bytes.status().ToString()));
    return;
  }
  // The fitted rectangle can reach outside 0..1. Clamping stretches the border pixels there, where
  // repeating would tile the image.
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  const Engine::Rect slotRect = target->rectTransform()->rect();
  target->SetUvRect(FitUvRect({slotRect.width, slotRect.height},
                              {static_cast<float>(texture->width()), static_cast<float>(texture->height())}, flipCode,
                              isFloorplan));
  target->SetTexture(texture);
}

void NewSelectFloorPlanUI::DeActiveThumbnail() {
  for (std::size_t slot = 0; slot < 2 && slot < _floorPlanImages.size(); ++slot)
    if (_floorPlanImages[slot]) _floorPlanImages[slot]->gameObject()->SetActive(false);
}

void NewSelectFloorPlanUI::ActiveAPartThunmbNailView(bool value) {
  if (_selectedObj) _selectedObj->SetActive(value);
  if (_unSelectedObj) _unSelectedObj->SetActive(!value);
}

// The pages to return to are left alone, since OnClickBackBtn resets first and needs them
// afterwards.
void NewSelectFloorPlanUI::ResetUI() {
  SelectionCellPool::DeactivateAll(_newSizeCells);
  _selectedCell = nullptr;
  if (_addressText) _addressText->SetText("");
}

NewSizeCell* NewSelectFloorPlanUI::CreateCell(const std::string& size, const Plimora::Info& info) {
  NewSizeCell* cell =
      SelectionCellPool::Take(_newSizeCells, _createTargetBlueprint.get(), _floorPlanCellParent.get());
  if (!cell) return nullptr;
  // The cell holds a Ref to the screen and checks it, so a click after the screen is gone does
  // nothing.
  cell->Init(size, info, [self = Engine::Ref<NewSelectFloorPlanUI>(this)](NewSizeCell* clicked) {
    if (self) self->OnClickCell(clicked);
  });
  return cell;
}

void NewSelectFloorPlanUI::OnClickCell(NewSizeCell* cell) {
  if (!SelectionCellPool::Choose(_selectedCell, cell)) return;
  ActiveAPartThunmbNailView(true);
  if (_onChangeSelectedCell) _onChangeSelectedCell(cell);
}

void NewSelectFloorPlanUI::ViewFloorPlanUI(Engine::GameObject* prePage, Engine::GameObject* templateSelectUI) {
  _preUIPage = prePage;
  _preUIOption = templateSelectUI;
  gameObject()->SetActive(true);
}

}  // namespace Plimora
