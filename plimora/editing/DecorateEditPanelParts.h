// DecorateEditPanelParts: the parts the home and town decorate panels' templates share: the edit
// buttons along the top, the side panel that slides in and out, and the item grid with its pages.
// Template building only; main thread.
#pragma once

#include "engine/ui/RectTransform.h"
#include "plimora/editing/DecorateEditPanelUI.h"

namespace Plimora::DecorateEditPanelParts {

// Close, undo, undo all and save, left to right along the top.
void BuildEditButtons(DecorateEditPanelUI& panel, Engine::Transform* root);
// The side panel with its open and close buttons; the caller fills in the tabs.
Engine::RectTransform* BuildSidePanel(DecorateEditPanelUI& panel, Engine::Transform* parent);
void BuildItemPages(DecorateEditPanelUI& panel, Engine::Transform* parent, int itemsPerPage);

}  // namespace Plimora::DecorateEditPanelParts
