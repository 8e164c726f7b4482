// ChatPeer: another user's chat client in the test process, connected to the in-process chat service
// with that user's backend token; it keeps the lines it reads. Tests only; serviced by the test's loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/realtime/ChatClient.h"

namespace Plimora::Testing {

struct ChatPeer : Engine::IChatClientListener {
  ChatPeer(uint16_t port, std::string user, std::string token) : client(*this, {"127.0.0.1", port}) {
    client.Connect("plimora-chat", "1.0", {std::move(user), std::move(token)});
  }
  void DebugReturn(Engine::LogType, const std::string&) override {}
  void OnDisconnected() override {}
  void OnConnected() override { connected = true; }
  void OnChatStateChange(Engine::ChatState) override {}
  void OnGetMessages(const std::string& channel, const std::vector<std::string>&,
                     const std::vector<std::string>& messages) override {
    for (const std::string& m : messages) lines.push_back(channel + "|" + m);
  }
  void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}

  Engine::ChatClient client;
  bool connected = false;
  std::vector<std::string> lines;
};

}  // namespace Plimora::Testing
