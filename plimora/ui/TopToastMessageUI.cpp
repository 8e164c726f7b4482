#include "plimora/ui/TopToastMessageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"

namespace Plimora::UI {

void TopToastMessageUI::Init(Engine::Transform* parent, const std::string& text, float timer, bool selfDestroy,
                             bool top) {
  transform()->SetParent(parent, true);
  if (auto* rect = Engine::RectTransform::Of(transform()))
    rect->SetAnchoredPosition(top ? Engine::Vector2{0, -48} : Engine::Vector2{0, 60});
  if (_text) _text->SetText(text);
  if (_notificationManager) {
    _notificationManager->SetDestroyAfterPlaying(selfDestroy);
    _notificationManager->SetUseTimer(selfDestroy);
    if (selfDestroy) _notificationManager->SetTimer(timer);
    _notificationManager->OpenWindow();
  }
  if (selfDestroy) Engine::Destroy(gameObject(), timer + kLingerSeconds);
}

void TopToastMessageUI::DestroyThisObject() { Engine::Destroy(gameObject()); }

}  // namespace Plimora::UI
