// GlimmetItemCell: one choice of a custom emoji editor tab: selecting it puts the entry's value into
// the edited record, unselecting it puts the start record's value back; either way the editor's
// studio shows the change at once. GlimmetAnimationCell and GlimmetMusicCell add their previews.
// Owned by its GameObject (made by a GlimmetItemList); main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "plimora/photo/emoji/GlimmetItemData.h"

namespace Plimora {

class GlimmetEditorUI;
class GlimmetItemList;

class GlimmetItemCell : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  Engine::Ref<Engine::Toggle> _cellToggle;
  Engine::Ref<Engine::Image> _itemImage;
  Engine::Ref<Engine::GameObject> _selectedActiveObj;

  Engine::Event<GlimmetItemCell*> OnClickCellEvent;

  GlimmetItemCell() = default;
  GlimmetItemCell(const GlimmetItemCell& other) = default;

  virtual void Init(const GlimmetItemData& entry, GlimmetItemList* list);
  void OnClickCell();
  void SelectCell();
  void UnSelectCell();
  void ResetUI();

  bool IsSelected() const { return _cellToggle && _cellToggle->isOn(); }
  const std::string& ItemID() const { return _data.itemID; }
  const GlimmetItemData& Data() const { return _data; }

 protected:
  GlimmetEditorUI* Editor() const;
  void WatchToggle();

  GlimmetItemData _data;
  Engine::Ref<GlimmetItemList> _owner;
  bool _watching = false;
};

}  // namespace Plimora
