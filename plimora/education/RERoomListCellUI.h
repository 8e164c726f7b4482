// RERoomListCellUI: one row of the class list: the class's name, its teacher's picture and nickname,
// the own-class marks and the enter button, which is off for the class the user is in. Entering
// closes the class list and starts the class. Owned by its GameObject under the list; main thread only.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/education/RERoomListCellData.h"
#include "plimora/ui/ImageItemUIBase.h"
#include "plimora/ui/ProfileUI.h"

namespace Plimora {

class RERoomListCellUI : public UI::ImageItemUIBase<RERoomListCellData> {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _selected;
  Engine::Ref<UI::ProfileUI> _profileUi;
  Engine::Ref<Engine::Button> _enterButton;
  Engine::Ref<Engine::GameObject> _imageMe;

  RERoomListCellUI() = default;
  RERoomListCellUI(const RERoomListCellUI& other)
      : ImageItemUIBase(other), _selected(other._selected), _profileUi(other._profileUi),
        _enterButton(other._enterButton), _imageMe(other._imageMe) {}

  // Bound on the template.
  void OnEnterButtonClicked();

 protected:
  void OnAssignedModel(const std::shared_ptr<RERoomListCellData>& model) override;
  // The class's name is the teacher's own text.
  void ApplyLabel(const std::shared_ptr<RERoomListCellData>& model) override;
};

}  // namespace Plimora
