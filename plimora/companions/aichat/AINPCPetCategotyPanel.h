// AINPCPetCategotyPanel: the pet chat's category step: the backend's categories as a cloud of
// exclusive tags in four rows (each about a quarter of the text, the widest row on top), the pet's
// name above them; confirming stores the chosen category. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/companions/aichat/AINPCPanelBase.h"
#include "plimora/companions/aichat/CategoryCell.h"

namespace Plimora {

class AINPCPetCategotyPanel : public AINPCPanelBase {
 public:
  std::vector<Engine::Ref<Engine::Transform>> contentTransformList;  // the rows
  Engine::Ref<Engine::Text> petName;
  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  Engine::Ref<Engine::GameObject> categoryCellBlueprint;
  std::vector<Engine::Ref<CategoryCell>> categoryCellList;
  std::string categoryText;

  AINPCPetCategotyPanel() = default;
  AINPCPetCategotyPanel(const AINPCPetCategotyPanel& other) = default;

  // The row, of rowCount, for a name whose running length total is key, q a quarter of the total.
  static int RowFor(int key, int quarter, int rowCount);

  void OnEnable() override;
  Engine::Task<> SortCategoryItem();
  void OnClickCategoryCell(CategoryCell* categoryCellData);
  void OnClickConfirmButton() override;
  void OnClickCancelButton() override;
};

}  // namespace Plimora
