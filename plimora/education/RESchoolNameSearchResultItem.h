// RESchoolNameSearchResultItem: one row of a school search's results: the school's name with its
// short name and its address; its button hands the school's id and short name to the list. Owned by
// its GameObject under the list; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/education/RESchoolItemInfo.h"

namespace Plimora {

class RESchoolNameSearchResultItem : public Engine::Behaviour {
 public:
  using SelectedAction = std::function<void(std::string schoolId, std::string schoolName)>;

  // Set on the template.
  Engine::Ref<Engine::Text> _schoolName;
  Engine::Ref<Engine::Text> _address;

  std::string ID;
  std::string abbreviationName;
  SelectedAction onSelectedButtonClickedAction;

  RESchoolNameSearchResultItem() = default;
  RESchoolNameSearchResultItem(const RESchoolNameSearchResultItem& other)
      : Engine::Behaviour(other), _schoolName(other._schoolName), _address(other._address) {}

  void Init(const RESchoolItemInfo& info, SelectedAction selectedItemAction);
  // Bound to the row's button on the template.
  void OnSelectButtonClickedHandler();
};

}  // namespace Plimora
