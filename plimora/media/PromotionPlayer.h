// PromotionPlayer: the media room's live channel: given the promotion information, it plays the
// channel's address at once in the first media player under it. Only an https address is opened.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValueFwd.h"

namespace Engine {
class MediaPlayer;
}

namespace Plimora {

class PromotionPlayer : public Engine::Behaviour {
 public:
  PromotionPlayer() = default;
  PromotionPlayer(const PromotionPlayer& other) = default;

  void Awake() override;

  // The reply's "DATA" → "VOD_CHANNEL_URL".
  void OnPromotionInfoReceived(const Engine::JsonValue& reply);
  bool IsPromotionLoaded() const { return _promotionLoaded; }

 private:
  Engine::Ref<Engine::MediaPlayer> _mediaPlayer;
  bool _promotionLoaded = false;
};

}  // namespace Plimora
