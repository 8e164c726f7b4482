// SessionInfo: what the service tells of one session: its name, players, limit, open flag and integer
// session properties. Entries of lobby session lists and the runner's own session. A value type.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Engine {

class SessionInfo {
 public:
  using PropertyMap = std::map<std::string, int32_t>;

  SessionInfo() = default;
  SessionInfo(std::string name, std::string lobbyName, int32_t playerCount, int32_t maxPlayers, bool isOpen,
              bool isVisible, PropertyMap properties)
      : name_(std::move(name)),
        lobbyName_(std::move(lobbyName)),
        playerCount_(playerCount),
        maxPlayers_(maxPlayers),
        isOpen_(isOpen),
        isVisible_(isVisible),
        properties_(std::move(properties)) {}

  bool IsValid() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  const std::string& LobbyName() const { return lobbyName_; }
  int32_t PlayerCount() const { return playerCount_; }
  int32_t MaxPlayers() const { return maxPlayers_; }
  bool IsOpen() const { return isOpen_; }
  bool IsVisible() const { return isVisible_; }
  const PropertyMap& Properties() const { return properties_; }
  std::optional<int32_t> Property(const std::string& key) const {
    auto it = properties_.find(key);
    return it == properties_.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }

 private:
  std::string name_;
  std::string lobbyName_;
  int32_t playerCount_ = 0;
  int32_t maxPlayers_ = 0;
  bool isOpen_ = true;
  bool isVisible_ = true;
  PropertyMap properties_;
};

}  // namespace Engine
