/*
 * Fills a list item with its names and number and rewires its toggle to the check mark and the
 * caller's callback.
 */
#include "plimora/photo/AIBackgroundItem.h"

#include "engine/ui/ToggleGroup.h"

namespace Plimora {

void AIBackgroundItem::Add(Engine::ToggleGroup* group, std::int32_t idx, std::string itemname,
                           std::string itemnameEnglish, bool isOn, OnSelected onSelected) {
  itemNameEnglish = std::move(itemnameEnglish);
  seqNo = idx;
  for (const auto& label : titleText)
    if (label) label->SetText(itemname);
  if (!toggle) return;
  if (group) toggle->SetGroup(group);
  // Lets Add run again on the same item without calling an older callback.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener(
      [self = Engine::Ref<AIBackgroundItem>(this), name = std::move(itemname), onSelected](bool on) {
        if (!self) return;
        if (self->checkMark) self->checkMark->SetActive(on);
        if (on && onSelected) onSelected(self->seqNo, name);
      });
  // Set directly too, so the mark is right even if the next line raises no change.
  if (checkMark) checkMark->SetActive(toggle->isOn());
  toggle->SetIsOn(isOn);
}

}  // namespace Plimora
