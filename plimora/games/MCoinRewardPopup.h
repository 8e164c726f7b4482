// MCoinRewardPopup: the notification of a mission's coin reward, made from
// "_Local/Blueprints/UI/MCoinRewardPopup": the reward text, an optional warning line, and gone
// DESTROY_DELAY seconds after it opened, raising destoryEvent just before. Owned by its GameObject;
// main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class MCoinRewardPopup : public Engine::Behaviour {
 public:
  static constexpr float DESTROY_DELAY = 4;

  // Parts set on the template.
  Engine::Ref<Engine::Text> _text;
  Engine::Ref<Engine::Text> _warning;
  Engine::Ref<UI::NotificationPanel> _notificationPanel;

  Engine::Event<> destoryEvent;

  MCoinRewardPopup() = default;
  MCoinRewardPopup(const MCoinRewardPopup& other) = default;

  static void BuildTemplate(Engine::GameObject& root);

  void Init(const std::string& text, const std::string& warning);
  void SetText(const std::string& text);
  void DestroyThisObject();

 private:
  Engine::Routine DestroyAfterDelay();
};

}  // namespace Plimora
