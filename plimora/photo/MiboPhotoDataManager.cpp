/*
 * Holds the current creation, the choices made for it and the send settings, and fetches the
 * creation's files. A create call asks the backend, and TakeCreation stores the record and starts
 * the downloads without waiting for them. Flows that change state after an await compare
 * generation_ with the value they took before it, and stop when a reset has come between. Choices
 * are kept per group and changes are announced through the callbacks.
 */
#include "plimora/photo/MiboPhotoDataManager.h"

#include <filesystem>
#include <system_error>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/BVHPlayer.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {

namespace {
constexpr const char* kPhotoFolderName = "MiboPhoto";
}  // namespace

MiboPhotoDataManager& MiboPhotoDataManager::Instance() {
  // The initializer runs once, so the reset hook is added once too. A reset replaces the contents
  // but the object's address stays the same.
  static MiboPhotoDataManager* instance = [] {
    static MiboPhotoDataManager made;
    Engine::AddResetHook([] { made.Reset(); });
    return &made;
  }();
  return *instance;
}

void MiboPhotoDataManager::Reset() {
  // The counter has to survive the assignment below, which would set it back to 0. A flow started
  // at generation 0 would then find 0 again and carry on; this way it finds 1 and stops.
  const std::uint64_t generation = generation_ + 1;
  *this = MiboPhotoDataManager();
  generation_ = generation;
}

// ---- creation ----

Engine::Task<bool> MiboPhotoDataManager::TakeCreation(std::optional<Network::MiboPhotoData> data) {
  if (!data) co_return false;
  createdPhotoData = std::move(*data);
  // The record must be stored before this call, since Download reads it. The caller gets true
  // while files may still be loading, so a localPath can be absent for some time.
  DownloadInitData().Forget();
  co_return true;
}

Engine::Task<bool> MiboPhotoDataManager::CreateMiboPhoto(std::string text) {
  resourceDictionary.clear();
  const std::uint64_t generation = generation_;
  std::optional<Network::MiboPhotoData> data = co_await Network::MiboNetworkManager::Instance().CreateGlimmet(
      text, Network::GlimmetRequestTypeCode::MiboPhoto);
  if (generation != generation_ || !data) co_return false;
  // The text is kept only once the backend has answered with a record, so a failed request leaves
  // the earlier text in place.
  sendInputText = std::move(text);
  co_return co_await TakeCreation(std::move(data));
}

Engine::Task<bool> MiboPhotoDataManager::CreateMiboPhoto(std::int32_t templateSeqNo) {
  resourceDictionary.clear();
  const std::uint64_t generation = generation_;
  std::optional<Network::MiboPhotoData> data =
      co_await Network::MiboNetworkManager::Instance().GetGlimmetTemplate(templateSeqNo);
  if (generation != generation_ || !data) co_return false;
  // A template has no written text, so text from an earlier creation is dropped.
  sendInputText.clear();
  co_return co_await TakeCreation(std::move(data));
}

Engine::Task<bool> MiboPhotoDataManager::CreateBasicMiboPhoto(std::shared_ptr<Engine::Texture2D> aiImage) {
  resourceDictionary.clear();
  const std::uint64_t generation = generation_;
  std::optional<Network::MiboPhotoData> data =
      co_await Network::MiboNetworkManager::Instance().GetAiImageGlimmetBasicSet();
  if (generation != generation_ || !data) co_return false;
  // A basic set without a background still gets one, made empty here so that it can carry the
  // picture.
  Network::GlimmetItemInfo background = data->glimmetInfo.backgroundInfo.value_or(Network::GlimmetItemInfo{});
  background.aiImageTex = std::move(aiImage);
  data->glimmetInfo.backgroundInfo = std::move(background);
  co_return co_await TakeCreation(std::move(data));
}

Engine::Task<bool> MiboPhotoDataManager::SetSelectedAiImage(std::string uuid, std::int32_t imageIndex) {
  co_return co_await Network::MiboNetworkManager::Instance().SetSelectedAiImage(std::move(uuid), imageIndex);
}

Engine::Task<> MiboPhotoDataManager::DownloadInitData() {
  for (GlimmetGroupCode group : {GlimmetGroupCode::Avatar, GlimmetGroupCode::Object, GlimmetGroupCode::Effect}) {
    // Taken anew for each group. A failed download does not stop the next group; only a reset
    // does.
    const std::uint64_t generation = generation_;
    co_await Download(group);
    if (generation != generation_) co_return;
  }
}

Engine::Task<bool> MiboPhotoDataManager::Download(GlimmetGroupCode group) {
  if (!createdPhotoData) co_return false;
  const std::optional<Network::GlimmetItemInfo> item = createdPhotoData->glimmetInfo.GetInfo(group);
  // A missing creation, item or path ends in false before the disk is touched.
  const std::string address = item ? item->downloadPath().value_or("") : "";
  if (address.empty()) co_return false;
  const std::filesystem::path folder = MiboPhotoUtility::ResourceFolder(kPhotoFolderName, group);
  const std::optional<std::filesystem::path> file = MiboPhotoUtility::LocalFileFor(folder, address);
  if (!file) co_return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Removes any earlier file at this path before the request. Both disk calls report through the
  // error code instead of throwing, and a failure here does not stop the download.
  std::filesystem::remove(*file, error);
  Engine::Debug::Log("Downlaod Path : " + file->string());
  const std::uint64_t generation = generation_;
  const Network::MiboPhotoData* asked = &*createdPhotoData;
  const bool fetched = co_await Network::MiboNetworkManager::Instance().RequestFile(address, *file);
  // A newer creation has its own files: this one's path is not its.
  if (!fetched || generation != generation_ || !createdPhotoData || asked != &*createdPhotoData) co_return false;
  // The item is read again after the await, and its path must still equal the requested one. If a
  // new creation brought a different path, the result is dropped; otherwise only localPath changes
  // in the fresh copy.
  std::optional<Network::GlimmetItemInfo> current = createdPhotoData->glimmetInfo.GetInfo(group);
  if (!current || current->downloadPath() != address) co_return false;
  current->localPath = file->string();
  createdPhotoData->glimmetInfo.SetInfo(group, std::move(current));
  co_return true;
}

// ---- choices and send settings ----

void MiboPhotoDataManager::SetResourceData(GlimmetGroupCode group, std::optional<Network::MiboPhotoResource> resource) {
  auto stored = resourceDictionary.find(group);
  if (stored == resourceDictionary.end()) {
    resourceDictionary.emplace(group, std::move(resource));
  } else if (!resource) {
    resourceDictionary.erase(stored);
  } else if (stored->second != resource) {
    stored->second = std::move(resource);
  }
  if (OnChangeValue) OnChangeValue(group);
}

std::optional<Network::MiboPhotoResource> MiboPhotoDataManager::GetResourceData(GlimmetGroupCode group) const {
  auto stored = resourceDictionary.find(group);
  return stored == resourceDictionary.end() ? std::nullopt : stored->second;
}

void MiboPhotoDataManager::SetInitData(SendType type, std::shared_ptr<std::vector<std::int32_t>> targets,
                                       std::string text) {
  sendMessageType = type;
  // A null list becomes a new empty one, which keeps sendTargetList non-null; ClearAvatarArea
  // dereferences it without a check.
  sendTargetList = targets ? std::move(targets) : std::make_shared<std::vector<std::int32_t>>();
  sendInputText = std::move(text);
}

void MiboPhotoDataManager::SetIsSelectedExternalBackground(bool selected) {
  // Stored before the event goes out, so a listener that asks the service sees the new value.
  isSelectedExternalBackground = selected;
  OnSelectedExternalBackground.Invoke(selected);
}

}  // namespace Plimora
