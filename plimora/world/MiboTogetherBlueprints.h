// MiboTogetherBlueprints: the built-in template of the together-room list panel: the meeting cells
// (profile card, name, "mine" mark, visit button), five to a page with a page controller, the
// buttons that announce or end the own meeting and the naming page. Main thread only.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora::MiboTogetherBlueprints {

inline constexpr int kItemsPerPage = 5;

// Builds the panel on the template's root ("MiboTogetherUI").
void BuildPanel(Engine::GameObject& root);

}  // namespace Plimora::MiboTogetherBlueprints
