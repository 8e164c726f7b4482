/*
 * Binds a menu cell to one item and passes its tick box's changes on as toggleEvent. Init can run
 * again on the same cell; it drops earlier subscribers, so subscribe after it.
 */
#include "plimora/campus/CafeMarlowContentItemCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/ToggleGroup.h"

namespace Plimora {

void CafeMarlowContentItemCell::Init(const Network::BhstoreDetail& item) {
  _itemData = item;
  toggleEvent.Clear();
  if (itemText) itemText->SetText(Engine::RichTextMarkup::Escape(item.bhStoreItemName.value_or("")));
  if (!selectToggle) return;
  // Without notice, so that the reset is not reported as a pick.
  selectToggle->SetIsOnWithoutNotify(false);
  if (Engine::Transform* parent = transform()->parent())
    if (auto* group = parent->GetComponent<Engine::ToggleGroup>()) selectToggle->SetGroup(group);
  // Otherwise a second Init would raise toggleEvent twice for one click.
  selectToggle->onValueChanged.RemoveListener(_toggleHandle);
  Engine::Ref<CafeMarlowContentItemCell> self(this);
  _toggleHandle = selectToggle->onValueChanged.AddListener([self](bool value) {
    if (self) self->OnClickToggle(value);
  });
}

void CafeMarlowContentItemCell::OnDestroy() {
  if (selectToggle) selectToggle->onValueChanged.RemoveListener(_toggleHandle);
  toggleEvent.Clear();
}

}  // namespace Plimora
