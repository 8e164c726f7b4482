// ConnectClassMissionPopupCell: one mission row of the end point's link popup: its running number,
// its name and the button that links it ("연결하기"), or shows it is the linked one ("연결됨").
// Owned by its GameObject in the list; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class ConnectClassMissionPopupCell : public UI::ImageItemUIBase<> {
 public:
  static constexpr const char* kConnected = "연결됨";
  static constexpr const char* kConnect = "연결하기";

  // Set on the template.
  Engine::Ref<Engine::Text> numText;
  Engine::Ref<Engine::Button> selectButton;

  ConnectClassMissionPopupCell() = default;
  ConnectClassMissionPopupCell(const ConnectClassMissionPopupCell& other) = default;

  void Awake() override;
  void SetConnectedCell(bool connected);
  void OnSelected(std::function<void(std::int32_t)> action) { onSelected = std::move(action); }
  void OnSelectButtonClicked() {
    if (onSelected && Model()) onSelected(Model()->id);
  }

 protected:
  // "{number}:{name}": the number to its own label, the name to the cell's.
  void ApplyLabel(const std::shared_ptr<UI::ImageItemData>& model) override;

 private:
  std::function<void(std::int32_t)> onSelected;
};

}  // namespace Plimora
