// Messages: the records of the realtime protocol, one per message type, with their fields in wire order.
// Plain values; any thread. The state messages (StateUpdate, StateBatch) are not records: they carry
// runs of words and are written by StateDelta. Sections: sessions, text chat, voice.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/realtime/MessageCodec.h"

namespace Engine::Realtime {

using Properties = std::map<std::string, int32_t>;

struct PingMsg {
  static constexpr MessageType kType = MessageType::Ping;
  auto Tie() { return std::tie(); }
  auto Tie() const { return std::tie(); }
};

// ---- sessions -------------------------------------------------------------------------------------

struct StartGameMsg {
  static constexpr MessageType kType = MessageType::StartGame;
  uint8_t gameMode = 0;
  std::string sessionName;
  int32_t sceneIndex = -1;
  std::string lobbyName;
  int32_t playerCount = 0;  // 0: the server's default limit
  Properties properties;
  std::string token;  // the backend access token; never logged
  WIRE_FIELDS(gameMode, sessionName, sceneIndex, lobbyName, playerCount, properties, token)
};

struct SessionInfoRecord {
  std::string name;
  std::string lobbyName;
  int32_t playerCount = 0;
  int32_t maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  Properties properties;
  WIRE_FIELDS(name, lobbyName, playerCount, maxPlayers, isOpen, isVisible, properties)
};

struct StartResultMsg {
  static constexpr MessageType kType = MessageType::StartResult;
  bool ok = false;
  uint8_t reason = 0;  // a ShutdownReason when refused
  std::string error;
  int32_t localPlayer = -1;
  int32_t masterPlayer = -1;
  int32_t sceneIndex = -1;
  uint32_t sceneSequence = 0;
  int32_t tickRate = 0;
  std::vector<int32_t> players;  // everyone in the session, the joiner included, in order of arrival
  SessionInfoRecord session;
  std::vector<int32_t> playerUsers;  // the verified user number of each of players, in the same order
  WIRE_FIELDS(ok, reason, error, localPlayer, masterPlayer, sceneIndex, sceneSequence, tickRate, players, session,
              playerUsers)
};

struct LeaveSessionMsg {
  static constexpr MessageType kType = MessageType::LeaveSession;
  auto Tie() { return std::tie(); }
  auto Tie() const { return std::tie(); }
};

struct PlayerMsg {
  int32_t player = -1;
  WIRE_FIELDS(player)
};
struct PlayerJoinedMsg {
  static constexpr MessageType kType = MessageType::PlayerJoined;
  int32_t player = -1;
  int32_t userId = 0;  // as the backend vouched for it
  WIRE_FIELDS(player, userId)
};
struct PlayerLeftMsg : PlayerMsg {
  static constexpr MessageType kType = MessageType::PlayerLeft;
};
struct MasterChangedMsg : PlayerMsg {
  static constexpr MessageType kType = MessageType::MasterChanged;
};

// Spawn flags.
constexpr uint8_t kSpawnMasterClientObject = 1;  // authority follows the master client; outlives its spawner

struct SpawnMsg {
  static constexpr MessageType kType = MessageType::Spawn;
  uint32_t objectId = 0;
  uint32_t prefabId = 0;
  int32_t stateAuthority = -1;  // filled in by the server
  int32_t inputAuthority = -1;
  uint8_t flags = 0;
  std::vector<int32_t> words;
  WIRE_FIELDS(objectId, prefabId, stateAuthority, inputAuthority, flags, words)
};
struct SpawnedMsg : SpawnMsg {
  static constexpr MessageType kType = MessageType::Spawned;
};

struct ObjectMsg {
  uint32_t objectId = 0;
  WIRE_FIELDS(objectId)
};
struct DespawnMsg : ObjectMsg {
  static constexpr MessageType kType = MessageType::Despawn;
};
struct DespawnedMsg : ObjectMsg {
  static constexpr MessageType kType = MessageType::Despawned;
};

struct AuthorityChangedMsg {
  static constexpr MessageType kType = MessageType::AuthorityChanged;
  uint32_t objectId = 0;
  int32_t stateAuthority = -1;
  int32_t inputAuthority = -1;
  WIRE_FIELDS(objectId, stateAuthority, inputAuthority)
};

// Who may send a remote call and who runs it; bit sets over the roles of one object.
constexpr uint8_t kRoleStateAuthority = 1;
constexpr uint8_t kRoleInputAuthority = 2;
constexpr uint8_t kRoleProxies = 4;
// A remote call on no object: a static call, which any member sends and every other member runs.
constexpr uint32_t kStaticRpcObject = 0;

struct RpcMsg {
  static constexpr MessageType kType = MessageType::Rpc;
  uint32_t objectId = 0;
  uint16_t behaviourIndex = 0;
  uint16_t rpcNumber = 0;
  uint8_t sources = 0;
  uint8_t targets = 0;
  int32_t sender = -1;  // filled in by the server
  std::vector<uint8_t> args;
  WIRE_FIELDS(objectId, behaviourIndex, rpcNumber, sources, targets, sender, args)
};
struct RpcDeliveryMsg : RpcMsg {
  static constexpr MessageType kType = MessageType::RpcDelivery;
};

struct LoadSceneMsg {
  static constexpr MessageType kType = MessageType::LoadScene;
  int32_t sceneIndex = -1;
  WIRE_FIELDS(sceneIndex)
};
struct SceneChangedMsg {
  static constexpr MessageType kType = MessageType::SceneChanged;
  int32_t sceneIndex = -1;
  uint32_t sceneSequence = 0;
  WIRE_FIELDS(sceneIndex, sceneSequence)
};

struct JoinLobbyMsg {
  static constexpr MessageType kType = MessageType::JoinLobby;
  std::string lobbyName;
  std::string token = {};  // the backend access token, as for a start; never logged
  WIRE_FIELDS(lobbyName, token)
};
struct LobbyJoinedMsg {
  static constexpr MessageType kType = MessageType::LobbyJoined;
  bool ok = false;
  std::string lobbyName;
  WIRE_FIELDS(ok, lobbyName)
};
struct SessionListMsg {
  static constexpr MessageType kType = MessageType::SessionList;
  std::string lobbyName;
  std::vector<SessionInfoRecord> sessions;
  WIRE_FIELDS(lobbyName, sessions)
};

// What changed in a lobby's list since the list or the last change: sessions new or changed, and
// sessions gone.
struct SessionListChangedMsg {
  static constexpr MessageType kType = MessageType::SessionListChanged;
  std::string lobbyName;
  std::vector<SessionInfoRecord> updated;
  std::vector<std::string> removed;
  WIRE_FIELDS(lobbyName, updated, removed)
};

struct SetSessionOpenMsg {
  static constexpr MessageType kType = MessageType::SetSessionOpen;
  bool isOpen = true;
  WIRE_FIELDS(isOpen)
};
struct SetSessionPropertiesMsg {
  static constexpr MessageType kType = MessageType::SetSessionProperties;
  Properties properties;  // merged into the session's
  WIRE_FIELDS(properties)
};
struct SessionUpdatedMsg {
  static constexpr MessageType kType = MessageType::SessionUpdated;
  SessionInfoRecord session;
  WIRE_FIELDS(session)
};
// Only the properties that changed; the others keep their values.
struct SessionPropertiesChangedMsg {
  static constexpr MessageType kType = MessageType::SessionPropertiesChanged;
  Properties changed;
  WIRE_FIELDS(changed)
};

// ---- text chat ------------------------------------------------------------------------------------

struct ChatConnectMsg {
  static constexpr MessageType kType = MessageType::ChatConnect;
  std::string appId;
  std::string appVersion;
  std::string userId;  // empty, or the decimal user number of the token
  std::string region;
  std::string token;
  WIRE_FIELDS(appId, appVersion, userId, region, token)
};
struct ChatConnectedMsg {
  static constexpr MessageType kType = MessageType::ChatConnected;
  bool ok = false;
  std::string error;
  WIRE_FIELDS(ok, error)
};

struct ChatSubscribeMsg {
  static constexpr MessageType kType = MessageType::ChatSubscribe;
  std::vector<std::string> channels;
  int32_t historyLength = 0;  // messages of history to send back; -1 for all that are kept
  int32_t lastMessageId = -1;  // only history after this id
  bool publishSubscribers = false;
  WIRE_FIELDS(channels, historyLength, lastMessageId, publishSubscribers)
};

struct ChatSubscribedChannel {
  std::string channel;
  bool ok = false;
  bool publishSubscribers = false;
  std::vector<std::string> subscribers;
  std::vector<std::string> senders;  // history, oldest first
  std::vector<std::string> messages;
  int32_t lastMessageId = 0;
  WIRE_FIELDS(channel, ok, publishSubscribers, subscribers, senders, messages, lastMessageId)
};
struct ChatSubscribedMsg {
  static constexpr MessageType kType = MessageType::ChatSubscribed;
  std::vector<ChatSubscribedChannel> channels;
  WIRE_FIELDS(channels)
};

struct ChatUnsubscribeMsg {
  static constexpr MessageType kType = MessageType::ChatUnsubscribe;
  std::vector<std::string> channels;
  WIRE_FIELDS(channels)
};
struct ChatUnsubscribedMsg {
  static constexpr MessageType kType = MessageType::ChatUnsubscribed;
  std::vector<std::string> channels;
  WIRE_FIELDS(channels)
};

struct ChatPublishMsg {
  static constexpr MessageType kType = MessageType::ChatPublish;
  std::string channel;
  std::string message;
  WIRE_FIELDS(channel, message)
};
struct ChatMessagesMsg {
  static constexpr MessageType kType = MessageType::ChatMessages;
  std::string channel;
  std::vector<std::string> senders;
  std::vector<std::string> messages;
  int32_t lastMessageId = 0;
  WIRE_FIELDS(channel, senders, messages, lastMessageId)
};

struct ChatUserMsg {
  std::string channel;
  std::string userId;
  WIRE_FIELDS(channel, userId)
};
struct ChatUserSubscribedMsg : ChatUserMsg {
  static constexpr MessageType kType = MessageType::ChatUserSubscribed;
};
struct ChatUserUnsubscribedMsg : ChatUserMsg {
  static constexpr MessageType kType = MessageType::ChatUserUnsubscribed;
};

// ---- voice ----------------------------------------------------------------------------------------

struct VoiceConnectMsg {
  static constexpr MessageType kType = MessageType::VoiceConnect;
  std::string appId;
  std::string appVersion;
  std::string userId;  // empty, or the decimal user number of the token
  std::string token;
  WIRE_FIELDS(appId, appVersion, userId, token)
};
struct VoiceConnectedMsg {
  static constexpr MessageType kType = MessageType::VoiceConnected;
  bool ok = false;
  std::string error;
  int32_t actorNumber = 0;
  WIRE_FIELDS(ok, error, actorNumber)
};

struct VoiceJoinRoomMsg {
  static constexpr MessageType kType = MessageType::VoiceJoinRoom;
  std::string roomName;  // made when it does not exist
  WIRE_FIELDS(roomName)
};
struct VoiceMember {
  int32_t actorNumber = 0;
  std::string userId;
  WIRE_FIELDS(actorNumber, userId)
};
struct VoiceJoinedMsg {
  static constexpr MessageType kType = MessageType::VoiceJoined;
  std::string roomName;
  bool created = false;
  std::vector<VoiceMember> members;  // the others already in the room
  WIRE_FIELDS(roomName, created, members)
};
struct VoiceJoinFailedMsg {
  static constexpr MessageType kType = MessageType::VoiceJoinFailed;
  std::string roomName;
  int32_t errorCode = 0;
  std::string errorMessage;
  WIRE_FIELDS(roomName, errorCode, errorMessage)
};
struct VoiceLeaveRoomMsg {
  static constexpr MessageType kType = MessageType::VoiceLeaveRoom;
  auto Tie() { return std::tie(); }
  auto Tie() const { return std::tie(); }
};
struct VoiceLeftMsg {
  static constexpr MessageType kType = MessageType::VoiceLeft;
  std::string roomName;
  WIRE_FIELDS(roomName)
};
struct VoiceMemberJoinedMsg : VoiceMember {
  static constexpr MessageType kType = MessageType::VoiceMemberJoined;
};
struct VoiceMemberLeftMsg : VoiceMember {
  static constexpr MessageType kType = MessageType::VoiceMemberLeft;
};

// Opus packets are at most 1275 bytes; anything bigger is refused.
constexpr std::size_t kMaxVoicePacket = 1275;

struct VoiceFrameMsg {
  static constexpr MessageType kType = MessageType::VoiceFrame;
  uint16_t sequence = 0;
  std::vector<uint8_t> packet;
  WIRE_FIELDS(sequence, packet)
};
struct VoiceFrameRelayMsg {
  static constexpr MessageType kType = MessageType::VoiceFrameRelay;
  int32_t actorNumber = 0;
  uint16_t sequence = 0;
  std::vector<uint8_t> packet;
  WIRE_FIELDS(actorNumber, sequence, packet)
};

}  // namespace Engine::Realtime
