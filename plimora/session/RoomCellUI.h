// RoomCellUI<TModel>: the button cell of one room on a multi-session lobby screen; a tap joins the
// room's session, or opens it when it has none. A concrete lobby may join differently by overriding
// OnJoinOrCreateRoom. Owned by its GameObject under the lobby's items root; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "plimora/session/RoomModel.h"
#include "plimora/ui/ImageButtonUI.h"

namespace Plimora {

// What every room cell does alike, whatever its model type.
struct RoomCellShared {
  static void JoinOrCreateRoom(const RoomModel& model);
};

template <class TModel = RoomModel>
  requires std::derived_from<TModel, RoomModel>
class RoomCellUI : public UI::ImageButtonUI<TModel> {
 public:
  RoomCellUI() = default;
  RoomCellUI(const RoomCellUI& other) = default;

  virtual void OnJoinOrCreateRoom() {
    if (this->Model()) RoomCellShared::JoinOrCreateRoom(*this->Model());
  }

 protected:
  // A reused cell must not keep the previous room's listeners.
  void OnAssignedModel(const std::shared_ptr<TModel>& model) override {
    UI::ImageButtonUI<TModel>::OnAssignedModel(model);
    Engine::Button* button = this->Button();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->SetInteractable(true);
    button->onClick.AddListener([self = Engine::Ref<RoomCellUI>(this)] {
      if (self) self->OnJoinOrCreateRoom();
    });
  }
};

}  // namespace Plimora
