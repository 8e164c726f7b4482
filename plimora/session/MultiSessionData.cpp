/*
 * Lobby and room names come from one helper that reads the backend environment on every call, so
 * nothing is cached here.
 */
#include "plimora/session/MultiSessionData.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {
namespace {

std::string ForEnvironment(std::string_view format, std::int32_t number) {
  const bool develop = Network::MiboNetworkManager::Instance().ServerEnvironment() ==
                       Network::MiboNetworkManager::ServerEnvironmentType::Develop;
  // Room 7 becomes "MultiSessionRoom_7", or "DEVELOP_MultiSessionRoom_7" on the development
  // backend.
  return TextFormat::Format(develop ? "DEVELOP_" + std::string(format) : std::string(format),
                            {std::to_string(number)});
}

}  // namespace

std::string MultiSessionData::LobbyName() const { return ForEnvironment("MultiSessionLobby_{0}", SpaceSeqNo); }

std::string MultiSessionData::GetRoomName(std::int32_t roomSeqNo) const {
  return ForEnvironment("MultiSessionRoom_{0}", roomSeqNo);
}

}  // namespace Plimora
