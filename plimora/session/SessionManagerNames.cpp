// SessionManager: the session, lobby and chat names that all clients of one space must compute alike.
#include <array>
#include <string>
#include <utility>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// Asked anew for each name, so a changed server environment takes effect at the next call.
bool IsDevelop() {
  return Network::MiboNetworkManager::Instance().ServerEnvironment() ==
         Network::MiboNetworkManager::ServerEnvironmentType::Develop;
}

// Also applied to templates whose placeholders are still open: "User_{0}_SessionLobby" becomes
// "DEVELOP_User_{0}_SessionLobby" and is filled in afterwards.
std::string ForEnvironment(std::string_view name) {
  return IsDevelop() ? "DEVELOP_" + std::string(name) : std::string(name);
}

std::string_view TypeName(SessionManager::UserSessionTypes type) {
  switch (type) {
    case SessionManager::UserSessionTypes::Town: return "Town";
    case SessionManager::UserSessionTypes::Home: return "Home";
    case SessionManager::UserSessionTypes::TV: return "TV";
    case SessionManager::UserSessionTypes::Ground: return "Ground";
  }
  // Reached only by a value outside the four enumerators.
  return "";
}

// Tested in this order: the floors win over the secret lobby's marker.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kFixedScenes = {{
    {"PARK_OUTSIDE", "NQ_R&D_Outside"},
    {"PARK_1F", "NQ_R&D_1F"},
    {"PARK_2F", "NQ_R&D_2F"},
    {"PARK_3F", "NQ_R&D_3F"},
    {"PARK_4F", "NQ_R&D_4F"},
    {"PARK_5F", "NQ_R&D_5F"},
    {"SECRET_PARK", "NQ_R&D_Secret_Lobby"},
    {"Park_Business_Center", "NQ_R&D_BusinessCenter"},
    {"Bumpyrace_", "BumpyraceIngame"},
    {"TugOfWar_", "TugOfWarIngame"},
}};

}  // namespace

std::string SessionManager::DOWNTOWN_SESSION_NAME() { return ForEnvironment("DOWNTOWN"); }
std::string SessionManager::SESSION_USER_LOBBY() { return ForEnvironment("User_{0}_SessionLobby"); }
std::string SessionManager::SESSION_USER() { return ForEnvironment("User_{0}_{1}_{2}"); }
std::string SessionManager::SESSION_FAMILY_HOME() { return ForEnvironment("Family_{0}_{1}"); }

// Keeps builds ahead of the server's newest release in sessions of their own. It must run last,
// after the placeholders are filled: for user 1234 on the develop server, such a build gets
// "DEVELOP_User_1234_SessionLobby_TEST".
std::string SessionManager::MakeFinalSessionName(std::string originSessionName) {
  if (ResourceManager::Instance()->IsNewerAppVersionFromServerNewest(2)) originSessionName += "_TEST";
  return originSessionName;
}

std::string SessionManager::GetUserLobbyName(std::int32_t userSeqNo) {
  return MakeFinalSessionName(TextFormat::Format(SESSION_USER_LOBBY(), {std::to_string(userSeqNo)}));
}

// An empty groundID still leaves its separator, as in "User_1234_Town_". Trimming it would give a
// name that other clients do not compute.
std::string SessionManager::GetUserSessionName(std::int32_t userSeqNo, UserSessionTypes userSessionType,
                                               std::string_view groundID) {
  return MakeFinalSessionName(TextFormat::Format(
      SESSION_USER(), {std::to_string(userSeqNo), std::string(TypeName(userSessionType)), std::string(groundID)}));
}

std::string SessionManager::GetFamilyRoomName(std::int32_t family, UserSessionTypes userSessionType) {
  return MakeFinalSessionName(
      TextFormat::Format(SESSION_FAMILY_HOME(), {std::to_string(family), std::string(TypeName(userSessionType))}));
}

std::string SessionManager::GetDowntownSessionName() { return MakeFinalSessionName(DOWNTOWN_SESSION_NAME()); }

// Takes no environment prefix, so a scene's session has the same name on the develop server as
// elsewhere; the test suffix still applies.
std::string SessionManager::GetSessionNameFromSceneName(std::string_view sceneName) {
  return MakeFinalSessionName(std::string(sceneName));
}

// Skips MakeFinalSessionName on purpose of the shared lobby: test and release builds get the same
// name and can meet. Only the environment separates them.
std::string SessionManager::BumpyraceLobbyName(std::string_view enterSceneName) const {
  return ForEnvironment("Bumpyrace_" + std::string(enterSceneName));
}

std::string SessionManager::TugOfWarLobbyName(std::string_view enterSceneName) const {
  return ForEnvironment("TugOfWar_" + std::string(enterSceneName));
}

// Finds a marker anywhere in the name, so a "DEVELOP_" prefix or a room number does no harm; case
// counts. The first match in table order wins: "SECRET_PARK_PARK_1F" holds two markers, and
// PARK_1F stands earlier, so the result is the first floor. A result of -1 means the name fixes no
// scene.
int SessionManager::GetSessionFixedSceneIdx(std::string_view roomName) {
  for (const auto& [marker, scene] : kFixedScenes)
    if (roomName.find(marker) != std::string_view::npos) return Utility::GetSceneBuildIdByName(scene);
  return -1;
}

}  // namespace Plimora
