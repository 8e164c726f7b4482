// TopToastMessageUI: a short message at the top or the bottom of the screen, made from
// "Blueprints/UI/TopToastMessageUI" (white) or "Blueprints/UI/BottomToastMessageUI" (blue) by the
// UI manager's toasts or by a feature. A self-destructing toast closes after its timer and is gone
// 3 s later; another stays until its owner removes it or calls Init again. Owned by its GameObject;
// main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora::UI {

class TopToastMessageUI : public Engine::Behaviour {
 public:
  static constexpr float kLingerSeconds = 3;

  // Parts set on the template.
  Engine::Ref<NotificationPanel> _notificationManager;
  Engine::Ref<Engine::Text> _text;

  TopToastMessageUI() = default;
  TopToastMessageUI(const TopToastMessageUI& other) = default;

  // Places the toast under `parent` (world position kept), 48 below its anchor at the top or 60
  // above it at the bottom, writes the text and opens it.
  void Init(Engine::Transform* parent, const std::string& text, float timer, bool selfDestroy, bool top);
  void DestroyThisObject();
};

}  // namespace Plimora::UI
