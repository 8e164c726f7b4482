// MessageType: the one-byte tag after a frame's length. Values are the wire format: never renumber.
// Client-to-server tags lie below 64, server-to-client tags from 64 on, so each side refuses the other's.
#pragma once

#include <cstdint>

namespace Engine::Realtime {

enum class MessageType : uint8_t {
  Ping = 1,
  // session, client to server
  StartGame = 10,
  LeaveSession = 11,
  Spawn = 12,
  Despawn = 13,
  StateUpdate = 14,
  Rpc = 15,
  LoadScene = 16,
  JoinLobby = 17,
  SetSessionOpen = 18,
  SetSessionProperties = 19,
  // chat, client to server
  ChatConnect = 30,
  ChatSubscribe = 31,
  ChatUnsubscribe = 32,
  ChatPublish = 33,
  // voice, client to server
  VoiceConnect = 40,
  VoiceJoinRoom = 41,
  VoiceLeaveRoom = 42,
  VoiceFrame = 43,

  // session, server to client
  StartResult = 64,
  PlayerJoined = 65,
  PlayerLeft = 66,
  MasterChanged = 67,
  Spawned = 68,
  Despawned = 69,
  StateBatch = 70,
  RpcDelivery = 71,
  SceneChanged = 72,
  LobbyJoined = 73,
  SessionList = 74,
  AuthorityChanged = 75,
  SessionUpdated = 76,
  SessionPropertiesChanged = 77,
  SessionListChanged = 78,
  // chat, server to client
  ChatConnected = 90,
  ChatSubscribed = 91,
  ChatUnsubscribed = 92,
  ChatMessages = 93,
  ChatUserSubscribed = 94,
  ChatUserUnsubscribed = 95,
  // voice, server to client
  VoiceConnected = 110,
  VoiceJoined = 111,
  VoiceJoinFailed = 112,
  VoiceLeft = 113,
  VoiceMemberJoined = 114,
  VoiceMemberLeft = 115,
  VoiceFrameRelay = 116,
};

inline bool IsClientToServer(MessageType t) { return static_cast<uint8_t>(t) < 64; }

}  // namespace Engine::Realtime
