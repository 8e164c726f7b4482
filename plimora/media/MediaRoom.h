// MediaRoom: the keeper of the user's media-room record (six screens and the sign's text) while the
// room is open: it loads the owner's record, creating the room on the backend when it has none, puts
// its text on the sign and stores the owner's edits; as host it sends the text to every guest. A
// guest's room loads nothing. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "plimora/media/MediaRoomInfo.h"

namespace Plimora {

class MediaRoomTextBoxUI;

class MediaRoom : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<MediaRoomTextBoxUI> _textBoxUI;

  MediaRoom() = default;
  MediaRoom(const MediaRoom& other) : Engine::Behaviour(other), _textBoxUI(other._textBoxUI) {}

  void OnEnable() override;

  void SetTextBoxContent(const Engine::JsonValue& reply);
  void OnUpdateTextContent(const std::string& text);
  void UpdateMediaRoom();
  const MediaRoomInfo& GetMediaRoomDataForUpdating() const { return _mediaRoomInfo; }

  // As host: the sign's text to every client of the session, the sender included.
  static void SendToGuests(const std::string& text);
  // A guest's visit: the room is another user's, not to be loaded or edited.
  static bool IsGuestVisit();

 private:
  MediaRoomInfo _mediaRoomInfo;
};

}  // namespace Plimora
