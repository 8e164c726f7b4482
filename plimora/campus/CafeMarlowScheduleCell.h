// CafeMarlowScheduleCell: one order of the selected day in the cafe calendar: a tick box for
// cancelling and the item's name, shortened while unticked. Made from the calendar's cell template
// and pooled by the calendar; owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/BhStoreRecords.h"

namespace Plimora {

class CafeMarlowScheduleCell : public Engine::Behaviour {
 public:
  // A name this long or longer shows its first STRING_LIMITE characters and "...".
  static constexpr int STRING_LIMITE = 14;

  // Set on the template.
  Engine::Ref<Engine::Toggle> selectToggle;
  Engine::Ref<Engine::Text> scheduleContentText;
  // Raised on every tick change with the cell and the tick state.
  Engine::Event<CafeMarlowScheduleCell*, bool> selectValueChanged;

  CafeMarlowScheduleCell() = default;
  // A copy has no listeners of its own yet.
  CafeMarlowScheduleCell(const CafeMarlowScheduleCell& other)
      : Engine::Behaviour(other), selectToggle(other.selectToggle), scheduleContentText(other.scheduleContentText) {}

  const Network::PurchaseDetail& PurchaseDetail() const { return _purchaseDetail; }
  const std::string& contentText() const { return _contentText; }
  bool IsTicked() const { return selectToggle && selectToggle->isOn(); }

  // Keeps the order, unticks the box and shows the shortened name.
  void UpdateCell(const Network::PurchaseDetail& scheduleData);
  void UpdateScheduleContent();
  // Ticked shows the full name, unticked the short one; then raises selectValueChanged.
  void OnClickSelectToggle(bool value);
  // Unticks without raising selectValueChanged.
  void Untick();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowName(bool full);

  Network::PurchaseDetail _purchaseDetail;
  std::string _contentText;
  Engine::EventHandle _toggleHandle = 0;
};

}  // namespace Plimora
