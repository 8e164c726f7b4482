/*
 * Makes and sets up the outline; showing, hiding and SetHighlightDirty use it, so AddHighlighter
 * must run first.
 */
#include "plimora/editing/EditableHighlight.h"

#include "engine/core/GameObject.h"
#include "plimora/core/ColorDefine.h"

namespace Plimora {

void EditableHighlight::AddHighlighter() {
  _highlighter = gameObject()->AddComponent<Engine::Highlighter>();
  _highlighter->SetOverlay(true);
  _highlighter->SetConstantColor(ColorDefine::Moveablecolor);
}

}  // namespace Plimora
