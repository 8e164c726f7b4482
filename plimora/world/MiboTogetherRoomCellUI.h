// MiboTogetherRoomCellUI: one meeting of the together-room list: the host's profile card, the
// meeting's name, the "mine" mark and the button that visits the host's town after a confirmation.
// Made from the list's cell template; owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/social/VisitTownButton.h"
#include "plimora/ui/ImageItemUIBase.h"
#include "plimora/ui/ProfileUI.h"
#include "plimora/world/MiboTogetherRoomCellData.h"

namespace Plimora {

class MiboTogetherRoomCellUI : public UI::ImageItemUIBase<MiboTogetherRoomCellData> {
 public:
  static constexpr const char* kVisitQuestion = "{0}에\n입장하시겠습니까?";

  // Set on the template; the visit button is optional.
  Engine::Ref<Engine::GameObject> _selected;
  Engine::Ref<UI::ProfileUI> _profileUi;
  Engine::Ref<VisitTownButton> _visitTownButton;

  MiboTogetherRoomCellUI() = default;
  MiboTogetherRoomCellUI(const MiboTogetherRoomCellUI& other) = default;

  // Asks first; on confirm closes the list, then visits.
  void OnVisitTownButton();

 protected:
  void OnAssignedModel(const std::shared_ptr<MiboTogetherRoomCellData>& model) override;
  // Meeting names are user text, shown in labels that read markup.
  void ApplyLabel(const std::shared_ptr<MiboTogetherRoomCellData>& model) override;
};

}  // namespace Plimora
