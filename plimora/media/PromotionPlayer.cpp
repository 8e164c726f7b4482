/*
 * Takes a channel address out of a promotion reply and opens it in a media player below this
 * object. A reply that fails one of the checks returns early and leaves the state as it was.
 */
#include "plimora/media/PromotionPlayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/net/Url.h"
#include "engine/video/MediaPlayer.h"

namespace Plimora {

// The argument true includes inactive children in the search.
void PromotionPlayer::Awake() { _mediaPlayer = GetComponentInChildren<Engine::MediaPlayer>(true); }

void PromotionPlayer::OnPromotionInfoReceived(const Engine::JsonValue& reply) {
  const Engine::JsonValue* data = Engine::Json::Find(reply, "DATA");
  const Engine::JsonValue* url = data ? Engine::Json::Find(*data, "VOD_CHANNEL_URL") : nullptr;
  if (!url || !url->is_string() || url->get_ref<const std::string&>().empty()) return;
  const std::string& address = url->get_ref<const std::string&>();
  // The address comes from outside: a channel is a web address, never a file of the phone.
  Engine::Result<Engine::Url> parsed = Engine::Url::Parse(address);
  // Plain http is refused, and so is an address with a user name before the host.
  if (!parsed.ok() || parsed->scheme() != "https" || parsed->hasUserInfo()) {
    Engine::Debug::LogWarning("[PromotionPlayer] refused a channel that is no https address");
    return;
  }
  // Records that an address was accepted, whether or not a media player was found.
  _promotionLoaded = true;
  if (_mediaPlayer) _mediaPlayer->OpenMedia(Engine::MediaPathType::AbsolutePathOrURL, address, true);
}

}  // namespace Plimora
