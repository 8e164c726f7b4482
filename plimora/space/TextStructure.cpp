/*
 * Copies the live panel and its rectangle into the shared record, and does nothing when no record
 * is held.
 */
#include "plimora/space/TextStructure.h"

#include "engine/ui/RectTransform.h"
#include "plimora/space/State.h"
#include "plimora/space/TextPanel.h"

namespace ZARARezaz {

void TextStructure::Refresh() const {
  if (!data) return;
  // Read before the panel is looked for, so an object without a panel still updates its size while
  // its text values stay.
  if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(gameObject()->transform()))
    data->sizeDelta = rect->sizeDelta();
  const auto* panel = gameObject()->GetComponent<TextPanel>();
  if (panel == nullptr) return;
  data->text = panel->text;
  data->fontStyle = panel->fontStyle;
  data->fontSize = panel->fontSize;
  data->outlineSize = panel->outlineWidth;
  data->lineSpacing = panel->lineSpacing;
  data->alignment = panel->alignment;
  data->colorText = panel->color;
  data->colorOutline = static_cast<Engine::Color>(panel->outlineColor);
}

}  // namespace ZARARezaz
