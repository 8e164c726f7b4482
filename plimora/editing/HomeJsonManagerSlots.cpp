// HomeJsonManager: saving a decorated-home slot.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

// Month and day are not padded with zeros: 5 January 2026 gives "2026.1.5".
std::string HomeJsonManager::SavedDateText(const Engine::LocalDateTime& date) {
  return std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day);
}

// Writes the slot's file first and uploads the same text after it, so a failed local write ends
// the save before the backend hears of it. The slot records in memory are not changed here;
// LoadDecoratedInfo fills them from the files.
void HomeJsonManager::SaveDecoratedHome(int slot, const std::string& name, const std::string& thumbnailPath) {
  if (slot < 0 || slot >= kDecoratedSlots) return;
  DecoratedHomeInfo info;
  if (HomeManager* home = HomeManager::Instance()) info.HomeJson = home->SaveAndGetHomeJson(slot);
  info.HomeName = name;
  info.SavedDate = SavedDateText(Engine::WallClock::LocalNow());
  const std::filesystem::path picture(thumbnailPath);
  // Only the file name is stored; the folder part is used below to read the picture.
  info.ThumbnailPath = picture.filename().string();
  const std::string text = Engine::Json::ToJson(info);
  if (!DownLoadDecorateHomeFile(slot, text).ok()) return;
  std::optional<Engine::Bytes> thumbnail;
  // A path without folder or file name, or an unreadable picture, leaves the thumbnail empty, and
  // the upload still goes out.
  if (picture.has_parent_path() && picture.has_filename())
    if (Engine::Result<std::string> bytes = Engine::DataFolder(picture.parent_path()).ReadFile(info.ThumbnailPath))
      thumbnail = Engine::Bytes(bytes->begin(), bytes->end());
  // Slots count from 0 and backend storages from 1, so slots 0 to 4 become storages 1 to 5. The
  // failure callback keeps its own copy of the number, as it may run after this method has
  // returned.
  const int storage = slot + 1;
  Network::NetworkManager::Instance()->SetSpaceStorage(storage, text, std::move(thumbnail), nullptr, [storage] {
    Engine::Debug::LogWarning("[HomeJsonManager] the decorated home of storage " + std::to_string(storage) +
                              " was not uploaded; the slot is kept on this device only");
    (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kSlotUploadFailedText))->Show();
  });
}

}  // namespace Plimora
