// NewSelectFloorPlanUI: the floor-plan size screen: one cell per size type of a complex, and the
// thumbnail slots that show stored floor-plan images fitted to their slot (flipped as the plan
// asks); reports the chosen size type and goes back to the page it came from. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/floorplan/NewSizeCell.h"
#include "plimora/floorplan/SpaceInfoMgr.h"

namespace Plimora {

class NewSelectFloorPlanUI : public Engine::Behaviour {
 public:
  using SelectAction = std::function<void(NewSizeCell*)>;

  // Set on the template.
  Engine::Ref<Engine::RectTransform> _floorPlanCellParent;
  std::vector<Engine::Ref<Engine::RawImage>> _floorPlanImages;
  Engine::Ref<Engine::Text> _addressText;
  Engine::Ref<NewSizeCell> _createTargetBlueprint;
  Engine::Ref<Engine::GridLayoutGroup> _gridLayoutGroup;
  Engine::Ref<Engine::GameObject> _selectedObj;
  Engine::Ref<Engine::GameObject> _unSelectedObj;

  NewSelectFloorPlanUI() = default;
  NewSelectFloorPlanUI(const NewSelectFloorPlanUI& other);

  void Show(const SizeTypeInfos& info, const std::string& inputAddress, SelectAction selectSizeAction,
            Engine::GameObject* prePage, Engine::GameObject* templateSelectUI);
  NewSizeCell* SelectedCell() const { return _selectedCell.get(); }
  void OnClickBackBtn();

  // Shows the image file in slot idx; an index past the slots does nothing.
  void SetThumbnailImage(std::size_t idx, const std::filesystem::path& m_path, std::int32_t flipCode,
                         bool isFloorplan);
  // The part of an image of that size a slot of that size shows: centred at the image's aspect,
  // then flipped (1 vertical, 2 horizontal, 3 both) for a floor plan.
  static Engine::Rect FitUvRect(Engine::Vector2 slot, Engine::Vector2 image, std::int32_t flipCode, bool isFloorplan);
  void DeActiveThumbnail();
  void ActiveAPartThunmbNailView(bool value);
  int GetSelectFloorPlanIdx() const { return -1; }

  // Hides every cell and forgets the choice: the pooled cells take other size types next time.
  void ResetUI();
  NewSizeCell* CreateCell(const std::string& size, const Plimora::Info& info);
  void OnClickCell(NewSizeCell* cell);
  void ViewFloorPlanUI(Engine::GameObject* prePage, Engine::GameObject* templateSelectUI);

  const std::vector<Engine::Ref<NewSizeCell>>& Cells() const { return _newSizeCells; }

 private:
  std::vector<Engine::Ref<NewSizeCell>> _newSizeCells;
  Engine::Ref<NewSizeCell> _selectedCell;
  SelectAction _onChangeSelectedCell;
  Engine::Ref<Engine::GameObject> _preUIPage;
  Engine::Ref<Engine::GameObject> _preUIOption;
};

}  // namespace Plimora
