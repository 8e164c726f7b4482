// ItemRewardCenterPopupUI: the item reward popup in the middle of the screen, made from
// "Blueprints/UI/ItemRewardCenterPopupUI" or, with an item line, "Blueprints/UI/ItemRewardCenterPopupBigUI":
// title, subtitle and icon; the joystick stops while it shows. It stays until its close control
// calls DestroyThisObject. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class ItemRewardCenterPopupUI : public Engine::Behaviour {
 public:
  // Parts set on the template; the item line only on the big one.
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Text> _subtitle;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::GameObject> _root;
  Engine::Ref<Engine::Text> _itemText;
  Engine::Ref<UI::NotificationPanel> _notificationPanel;

  ItemRewardCenterPopupUI() = default;
  ItemRewardCenterPopupUI(const ItemRewardCenterPopupUI& other) = default;

  static void BuildTemplate(Engine::GameObject& root, bool big);

  // Starts the show routine.
  void Init(std::string title, std::string subtitle, std::shared_ptr<Engine::Sprite> icon, std::string itemContent);
  Engine::Routine ShowPopupRoutine(std::string title, std::string subtitle, std::shared_ptr<Engine::Sprite> icon,
                                   std::string itemContent);
  void DestroyThisObject();
};

}  // namespace Plimora
