/*
 * Works out the names and folders of the home's json files, tells ground and family file names
 * from others, and loads the decorated homes into their slots. Paths for a given user or family
 * depend on whether somebody else's home is being visited: own files lie directly in the home
 * folder, the host's in a subfolder named after the host's user number. Numbers held as text are
 * joined through SafePath, which may refuse them, while integers are joined directly. Failures are
 * logged or show up as an empty result.
 */
#include "plimora/editing/HomeJsonManager.h"

#include <charconv>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SafePath.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/space/UtilFile.h"

namespace Plimora {
namespace {

constexpr std::string_view kFamilySuffix = "_FamilyHome";
constexpr std::string_view kGroundMark = "GR";

// An optional minus, then at least one decimal digit; nothing after.
bool IsDecimal(std::string_view text) {
  std::int64_t value = 0;
  if (text.empty() || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digits must reach the end of the text, so "12a" fails, and a number too large for 64 bits
  // fails through the error code.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::filesystem::path HomeJsonManager::HomeFolderPath() {
  // Family, ground and visited paths all start from this folder, so the fallback moves them
  // together.
  return Utility::GetSpaceJsonDir(true).value_or(Engine::Application::persistentDataPath() / kHomeFolder);
}

std::optional<std::filesystem::path> HomeJsonManager::VisitedFolderPath(std::string_view hostSeqNo) {
  Engine::Result<std::filesystem::path> folder = Engine::SafePath::JoinName(HomeFolderPath() / kVisitedFolder, hostSeqNo);
  // A name that cannot be joined gives no path at all, so callers must test the result before
  // using it.
  if (!folder) {
    Engine::Debug::LogError("[HomeJsonManager] visited folder: " + folder.status().ToString());
    return std::nullopt;
  }
  return *folder;
}

std::string HomeJsonManager::FamilyHomeJsonFileName() {
  return MemberManager::Instance()->familySeqNo + std::string(kFamilySuffix) + std::string(kJsonExtension);
}

std::string HomeJsonManager::FamilyHomeJsonFileName(std::int32_t familySeqNo) {
  return std::to_string(familySeqNo) + std::string(kFamilySuffix) + std::string(kJsonExtension);
}

std::string HomeJsonManager::FamilyHomeJsonFileNameNoneExt() {
  return MemberManager::Instance()->familySeqNo + std::string(kFamilySuffix);
}

std::optional<std::filesystem::path> HomeJsonManager::FamilyHomeJsonFilePath() {
  // Uses the signed-in member's own family and stays in the home folder even during a visit,
  // unlike the overload that takes a number.
  Engine::Result<std::filesystem::path> file = Engine::SafePath::JoinName(HomeFolderPath(), FamilyHomeJsonFileName());
  if (!file) {
    Engine::Debug::LogError("[HomeJsonManager] family home: " + file.status().ToString());
    return std::nullopt;
  }
  return *file;
}

std::filesystem::path HomeJsonManager::FamilyHomeJsonFilePath(std::int32_t familySeqNo) {
  return FolderOfFamily(familySeqNo) / FamilyHomeJsonFileName(familySeqNo);
}

bool HomeJsonManager::IsExistFamilyHomeJson() {
  const std::optional<std::filesystem::path> file = FamilyHomeJsonFilePath();
  // A path that could not be built counts as a file that does not exist.
  return file && IsFile(*file);
}

std::string HomeJsonManager::GetGroundJsonFileName(std::int32_t userSeqNo, std::int32_t groundIdx) {
  return GetGroundJsonFileNameNotExt(userSeqNo, groundIdx) + std::string(kJsonExtension);
}

std::string HomeJsonManager::GetGroundJsonFileNameNotExt(std::int32_t userSeqNo, std::int32_t groundIdx) {
  // User 7 with ground 3 gives "7GR3".
  return std::to_string(userSeqNo) + std::string(kGroundMark) + std::to_string(groundIdx);
}

std::filesystem::path HomeJsonManager::GetGroundJsonFilePath(std::int32_t userSeqNo, std::int32_t groundIdx) {
  return FolderOfUser(userSeqNo) / GetGroundJsonFileName(userSeqNo, groundIdx);
}

std::filesystem::path HomeJsonManager::VectorFolderPath() { return ZARARezaz::UtilFile::GetDwellprintVectorDir(true); }

bool HomeJsonManager::IsGroundFileName(std::string_view name) {
  if (!name.ends_with(kJsonExtension)) return false;
  name.remove_suffix(kJsonExtension.size());
  // The family form is tried first, on the name without its extension: "12_FamilyHome" leaves "12"
  // and passes. Otherwise "7GR3" splits into "7" and "3", while "7GR" fails because nothing
  // follows the mark.
  if (name.ends_with(kFamilySuffix)) return IsDecimal(name.substr(0, name.size() - kFamilySuffix.size()));
  // The user number cannot hold "GR", so the first one splits.
  const std::size_t mark = name.find(kGroundMark);
  return mark != std::string_view::npos && IsDecimal(name.substr(0, mark)) &&
         IsDecimal(name.substr(mark + kGroundMark.size()));
}

std::filesystem::path HomeJsonManager::DecoratedFolderPath() {
  return Engine::Application::persistentDataPath() / kDecoratedFolder;
}

void HomeJsonManager::LoadDecoratedInfo() {
  for (int slot = 0; slot < kDecoratedSlots; ++slot) {
    // Emptied before anything can fail, so a slot whose file is gone or unreadable does not keep
    // the info of an earlier load.
    _decoratedHomeInfos[slot].reset();
    if (!IsExistDecoratedHomeFile(slot)) continue;
    Engine::Result<std::string> text = Engine::DataFolder(DecoratedFolderPath()).ReadFile(DecoratedJsonName(slot));
    // A failed read is carried on as a failed info, so the single check below covers both reading
    // and parsing, and a bad slot does not stop the ones after it.
    Engine::Result<DecoratedHomeInfo> info =
        text ? Engine::Json::FromJson<DecoratedHomeInfo>(*text) : Engine::Result<DecoratedHomeInfo>(text.status());
    if (!info) {
      Engine::Debug::LogError("[HomeJsonManager] " + DecoratedJsonName(slot) + ": " + info.status().ToString());
      continue;
    }
    _decoratedHomeInfos[slot] = std::move(*info);
  }
}

namespace {

// The visited host, when it is somebody else.
std::optional<std::int32_t> VisitedHost() {
  const SessionManager* session = SessionManager::GetInstance();
  // Without a session nobody is being visited, and paths resolve to the home folder.
  if (!session) return std::nullopt;
  const std::int32_t host = session->HostUserSeqNo();
  if (host == Network::MiboNetworkManager::Instance().GetUserData().userSeqNo()) return std::nullopt;
  return host;
}

}  // namespace

std::filesystem::path HomeJsonManager::FolderOfUser(std::int32_t userSeqNo) {
  const std::optional<std::int32_t> host = VisitedHost();
  // Only the host's own number leads to the visited folder: while visiting user 7, user 7 maps
  // there and user 9 still maps to the home folder.
  if (!host || *host != userSeqNo) return HomeFolderPath();
  return HomeFolderPath() / kVisitedFolder / std::to_string(userSeqNo);
}

std::filesystem::path HomeJsonManager::FolderOfFamily(std::int32_t familySeqNo) {
  const std::optional<std::int32_t> host = VisitedHost();
  // During a visit every family but the member's own is taken to be the host's, and the folder
  // carries the host's user number, not the family number. The comparison is made as text because
  // the member's family number is held as text.
  if (!host || std::to_string(familySeqNo) == MemberManager::Instance()->familySeqNo) return HomeFolderPath();
  return HomeFolderPath() / kVisitedFolder / std::to_string(*host);
}

bool HomeJsonManager::IsFile(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code does not throw for a path that cannot be examined; it returns
  // false, just as for a missing file or a folder.
  return std::filesystem::is_regular_file(path, error);
}

void HomeJsonManager::Remove(const std::filesystem::path& file) {
  std::error_code error;
  // Removing a file that is not there is no error, so callers need not check first.
  std::filesystem::remove(file, error);
}

void HomeJsonManager::ClearVisitedFiles() {
  std::error_code error;
  // Takes the files of all visited hosts at once and leaves the user's own, which lie one level
  // up.
  std::filesystem::remove_all(HomeFolderPath() / kVisitedFolder, error);
}

}  // namespace Plimora
