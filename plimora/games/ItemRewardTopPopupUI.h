// ItemRewardTopPopupUI: the item reward banner at the top of the screen, made from
// "Blueprints/UI/ItemRewardTopPopupUI": a title and an icon, until its close control calls
// DestroyThisObject. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class ItemRewardTopPopupUI : public Engine::Behaviour {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<UI::NotificationPanel> _notificationPanel;

  ItemRewardTopPopupUI() = default;
  ItemRewardTopPopupUI(const ItemRewardTopPopupUI& other) = default;

  static void BuildTemplate(Engine::GameObject& root);

  void Init(const std::string& title, std::shared_ptr<Engine::Sprite> icon);
  void DestroyThisObject();
};

}  // namespace Plimora
