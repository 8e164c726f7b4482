// CafeMarlowContentItemCell: one item of the cafe's menu in the order popup: its name and a tick
// box that shares the list's toggle group, so one item is picked at a time. Made from the popup's
// cell template; owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/BhStoreRecords.h"

namespace Plimora {

class CafeMarlowContentItemCell : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Toggle> selectToggle;
  Engine::Ref<Engine::Text> itemText;
  // Raised on every change of the tick box, with the item and the tick state.
  Engine::Event<const Network::BhstoreDetail&, bool> toggleEvent;

  CafeMarlowContentItemCell() = default;
  // A copy has no listeners of its own yet.
  CafeMarlowContentItemCell(const CafeMarlowContentItemCell& other)
      : Engine::Behaviour(other), selectToggle(other.selectToggle), itemText(other.itemText) {}

  const Network::BhstoreDetail& itemData() const { return _itemData; }

  // Keeps the item, unticks the box, shows the name, starts a fresh toggle event and joins the
  // toggle group of the cell's parent.
  void Init(const Network::BhstoreDetail& item);
  void OnClickToggle(bool value) { toggleEvent.Invoke(_itemData, value); }
  void SetToggleGroup() {}

  void OnDestroy() override;

 private:
  Network::BhstoreDetail _itemData;
  Engine::EventHandle _toggleHandle = 0;
};

}  // namespace Plimora
