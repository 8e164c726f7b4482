/*
 * Drives one voice connection as a state machine: a request sends a message and moves to a waiting
 * state, and the server's reply, read in Service, completes the move. Service drains the link's
 * events, passes frames to HandleFrame, then runs the recorder, whose packets leave over the same
 * link. Handlers store the new state before they call back, so a callback can issue the next
 * request at once. Every loss of the connection ends in Lost, which resets the room and the
 * speakers.
 */
#include "engine/realtime/VoiceClient.h"

#include "engine/core/Log.h"
#include "engine/realtime/Messages.h"

namespace Engine {

using namespace Realtime;

const char* ToString(VoiceClientState state) {
  switch (state) {
    case VoiceClientState::Disconnected: return "Disconnected";
    case VoiceClientState::ConnectingToMaster: return "ConnectingToMaster";
    case VoiceClientState::ConnectedToMaster: return "ConnectedToMaster";
    case VoiceClientState::Joining: return "Joining";
    case VoiceClientState::Joined: return "Joined";
    case VoiceClientState::Leaving: return "Leaving";
  }
  return "?";
}

const char* ToString(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case DisconnectCause::ApplicationQuit: return "ApplicationQuit";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
  }
  return "?";
}

namespace {

// The new RemoteSpeaker brings its own decoder, no samples and a frame count of zero, so storing
// it over an existing entry restarts that member.
RemoteSpeaker Speaker(const VoiceMember& m) {
  RemoteSpeaker s;
  s.ActorNumber = m.actorNumber;
  s.UserId = m.userId;
  return s;
}

}  // namespace

VoiceClient::VoiceClient(IVoiceClientCallbacks& callbacks) : callbacks_(callbacks) {}

bool VoiceClient::ConnectUsingSettings(const VoiceAppSettings& settings) {
  if (state_ != VoiceClientState::Disconnected) return false;
  cause_ = DisconnectCause::None;
  link_.Open(settings.Endpoint.host, settings.Endpoint.port);
  // Goes out right after Open, without waiting for the Connected event; the state moves past
  // ConnectingToMaster only when a VoiceConnected reply arrives.
  link_.Send(Encode(VoiceConnectMsg{settings.AppId, settings.AppVersion, settings.UserId, settings.AccessToken}));
  state_ = VoiceClientState::ConnectingToMaster;
  return true;
}

void VoiceClient::Disconnect(DisconnectCause cause) {
  if (state_ == VoiceClientState::Disconnected) return;
  // Must come before Lost: an OnDisconnected handler may connect again, and a later Close would
  // shut the link it had just opened.
  link_.Close();
  Lost(cause);
}

void VoiceClient::Lost(DisconnectCause cause) {
  // Read before state_ changes, because InRoom depends on it. The callbacks run after the cleanup
  // and see a disconnected client with no room and no speakers.
  bool wasInRoom = InRoom();
  state_ = VoiceClientState::Disconnected;
  cause_ = cause;
  room_.clear();
  speakers_.clear();
  if (wasInRoom) callbacks_.OnLeftRoom();
  callbacks_.OnDisconnected(cause);
}

bool VoiceClient::OpJoinOrCreateRoom(const std::string& roomName) {
  if (state_ != VoiceClientState::ConnectedToMaster || roomName.empty()) return false;
  link_.Send(Encode(VoiceJoinRoomMsg{roomName}));
  // Provisional: CurrentRoomName already returns this name while Joining. VoiceJoined replaces it
  // with the server's name, and VoiceJoinFailed clears it.
  room_ = roomName;
  state_ = VoiceClientState::Joining;
  return true;
}

bool VoiceClient::OpLeaveRoom() {
  if (!InRoom()) return false;
  link_.Send(Encode(VoiceLeaveRoomMsg{}));
  state_ = VoiceClientState::Leaving;
  return true;
}

void VoiceClient::Service() {
  link_.Drain(drained_);
  for (const auto& e : drained_) {
    // An event can end the connection, through Lost or through a callback that calls Disconnect.
    // The rest of the batch is then dropped, so one loss is not reported twice.
    if (state_ == VoiceClientState::Disconnected) break;
    switch (e.kind) {
      case Connection::EventKind::Connected:
        break;
      case Connection::EventKind::ConnectFailed:
        Lost(DisconnectCause::ExceptionOnConnect);
        break;
      case Connection::EventKind::Closed:
        Lost(e.cause == CloseCause::TimedOut ? DisconnectCause::ServerTimeout : DisconnectCause::DisconnectByServerLogic);
        break;
      case Connection::EventKind::Frame:
        if (WireStatus s = HandleFrame(e); !s.ok()) {
          Debug::LogError("VoiceClient: malformed frame from the server: " + s.Describe());
          link_.Close();
          Lost(DisconnectCause::DisconnectByServerLogic);
        }
        break;
    }
  }
  recorder_.Service(Recorder::Clock::now(), InRoom(), [this](std::vector<uint8_t> packet) {
    // The 16-bit counter wraps from 65535 to 0 and is not reset between rooms or connections.
    link_.Send(Encode(VoiceFrameMsg{sequence_++, std::move(packet)}));
  });
}

WireStatus VoiceClient::HandleFrame(const Connection::Event& e) {
  WireStatus s;
  switch (e.type) {
    case MessageType::VoiceConnected: {
      VoiceConnectedMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      if (!msg.ok) {
        Debug::LogError("VoiceClient: connect refused: " + msg.error);
        link_.Close();
        Lost(DisconnectCause::InvalidAuthentication);
        // A refusal is a well-formed frame, so s is still ok here. Returning a failure would make
        // Service log a malformed frame and call Lost a second time.
        return s;
      }
      actor_ = msg.actorNumber;
      // Set before the callbacks, since OpJoinOrCreateRoom returns false in any other state and
      // OnConnectedToMaster is where a client asks for its room.
      state_ = VoiceClientState::ConnectedToMaster;
      callbacks_.OnConnected();
      callbacks_.OnConnectedToMaster();
      return s;
    }
    case MessageType::VoiceJoined: {
      VoiceJoinedMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      state_ = VoiceClientState::Joined;
      room_ = msg.roomName;
      // The reply lists the members present, so the map is rebuilt from it; later arrivals and
      // departures change single entries.
      speakers_.clear();
      for (const auto& m : msg.members) speakers_[m.actorNumber] = Speaker(m);
      if (msg.created) callbacks_.OnCreatedRoom();
      callbacks_.OnJoinedRoom();
      return s;
    }
    case MessageType::VoiceJoinFailed: {
      VoiceJoinFailedMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      state_ = VoiceClientState::ConnectedToMaster;
      room_.clear();
      callbacks_.OnJoinRoomFailed(msg.errorCode, msg.errorMessage);
      return s;
    }
    case MessageType::VoiceLeft: {
      VoiceLeftMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      state_ = VoiceClientState::ConnectedToMaster;
      room_.clear();
      speakers_.clear();
      callbacks_.OnLeftRoom();
      // Leaving a room lands back on the master server, as after the first connect.
      callbacks_.OnConnectedToMaster();
      return s;
    }
    case MessageType::VoiceMemberJoined:
    case MessageType::VoiceMemberLeft: {
      VoiceMember msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      if (e.type == MessageType::VoiceMemberJoined)
        speakers_[msg.actorNumber] = Speaker(msg);
      else
        speakers_.erase(msg.actorNumber);
      return s;
    }
    case MessageType::VoiceFrameRelay: {
      VoiceFrameRelayMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      auto it = speakers_.find(msg.actorNumber);
      // Voice from an unlisted actor or above the size limit is skipped with an ok status, which
      // keeps the connection open.
      if (it == speakers_.end() || msg.packet.size() > kMaxVoicePacket) return s;
      RemoteSpeaker& speaker = it->second;
      if (!speaker.Decoder->Decode(msg.packet, speaker.Samples)) return s;
      ++speaker.FramesReceived;
      // Drops the oldest samples. The limit is 48000 * 5 = 240000, so a full buffer that gains a
      // frame of 960 loses its first 960.
      if (speaker.Samples.size() > RemoteSpeaker::kKeptSamples)
        speaker.Samples.erase(speaker.Samples.begin(),
                              speaker.Samples.end() - static_cast<std::ptrdiff_t>(RemoteSpeaker::kKeptSamples));
      return s;
    }
    default:
      return WireStatus::Fail(WireCode::UnknownType, "not a voice message", 0);
  }
}

}  // namespace Engine
