// CategoryCell: one tag of the pet chat's category cloud: a toggle with the category as its label,
// white while chosen, black otherwise. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Plimora {

class CategoryCell : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> categoryText;
  Engine::Ref<Engine::Toggle> selectToggle;
  Engine::Event<CategoryCell*> onClickEvent;

  CategoryCell() = default;
  CategoryCell(const CategoryCell& other) = default;

  void Awake() override;
  // The label shows the name as written, markup and all.
  void Init(const std::string& text);
  void SetToggleGroup(Engine::ToggleGroup* toggleGroup);
  const std::string& Category() const { return category_; }
  void OnClickToggle(bool value);

 private:
  std::string category_;
};

}  // namespace Plimora
