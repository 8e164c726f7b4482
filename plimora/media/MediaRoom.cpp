/*
 * Loads the signed-in user's media room when the object is enabled, shows its text and passes it
 * to the guests. An edit takes the other way: it is stored in _mediaRoomInfo, saved to the backend
 * and sent to the guests once the save succeeds. SendToGuests does nothing unless this client is
 * the host.
 */
#include "plimora/media/MediaRoom.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/media/MediaRoomTextBoxUI.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

namespace {

// Without a session manager the client counts as playing alone, so nothing is sent.
SessionManager::SessionMode MediaRoomMode() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions ? sessions->Mode() : SessionManager::SessionMode::Single;
}

// Missing, null and "" all count as empty; a number counts as filled.
bool MediaRoomSlotEmpty(const Engine::JsonValue& reply) {
  const Engine::JsonValue* slot = Engine::Json::Find(reply, "media1AssetSeqNo");
  return !slot || slot->is_null() || (slot->is_string() && slot->get_ref<const std::string&>().empty());
}

}  // namespace

void MediaRoom::SendToGuests(const std::string& text) {
  if (MediaRoomMode() != SessionManager::SessionMode::Host) return;
  if (SessionGuestManager* guests = SessionManager::Instance()->GuestManager())
    guests->OnUpdateGuestMediaRoomTextBoxRpc(text);
}

bool MediaRoom::IsGuestVisit() { return MediaRoomMode() == SessionManager::SessionMode::Guest; }

void MediaRoom::OnEnable() {
  if (IsGuestVisit()) return;
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  // The reply may come after the room is destroyed; the Ref is then empty and the reply is
  // dropped.
  const Engine::Ref<MediaRoom> self(this);
  network->GetMediaRoomOrNotFound(
      network->UserSeqNo(),
      [self](const Engine::JsonValue& reply) {
        if (self) self->SetTextBoxContent(reply);
      },
      [](bool notFound) {
        // Only a room the backend does not know is made anew; a failed request leaves the room as it is.
        if (notFound) Network::NetworkManager::Instance()->CreateMediaRoom({}, {});
      });
}

void MediaRoom::SetTextBoxContent(const Engine::JsonValue& reply) {
  // Reset first, so an empty or unreadable record clears the old text instead of leaving it on
  // show.
  _mediaRoomInfo = MediaRoomInfo{};
  if (!MediaRoomSlotEmpty(reply)) {
    Engine::Result<MediaRoomInfo> read = Engine::Json::FromValue<MediaRoomInfo>(reply);
    if (read)
      _mediaRoomInfo = std::move(*read);
    else
      Engine::Debug::LogWarning("[MediaRoom] the room record is unreadable: " + read.status().ToString());
  }
  if (_textBoxUI) _textBoxUI->SetContent(_mediaRoomInfo.mediaTextContent, false);
  SendToGuests(_mediaRoomInfo.mediaTextContent.empty() ? std::string(" ") : _mediaRoomInfo.mediaTextContent);
}

void MediaRoom::OnUpdateTextContent(const std::string& text) {
  _mediaRoomInfo.mediaTextContent = text;
  UpdateMediaRoom();
}

void MediaRoom::UpdateMediaRoom() {
  const Engine::Ref<MediaRoom> self(this);
  Network::NetworkManager::Instance()->SetMediaRoom(
      _mediaRoomInfo,
      [self] {
        // Reads the text when the reply arrives, so an edit made meanwhile is what goes out.
        if (self) SendToGuests(self->_mediaRoomInfo.mediaTextContent);
      },
      {});
}

}  // namespace Plimora
