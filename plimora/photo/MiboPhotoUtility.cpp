/*
 * Turns interface areas and sprites into textures, fetches editor resources and images, and hands
 * pictures and videos to the gallery or share sheet. A download runs from the resource's address
 * through LocalFileFor, which picks the target file, to the network manager, which fills it.
 * Images take a shorter road: the texture is requested by address and wrapped by WholeSprite, with
 * null passed along on failure. The permission-aware saves ask first and then use the same plain
 * saves as the other platform. No state is kept between calls apart from the files written.
 */
#include "plimora/photo/MiboPhotoUtility.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Wait.h"
#include "engine/net/Url.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Permission.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/store/SafePath.h"
#include "engine/ui/RectTransform.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

namespace {

// Everything except the iPhone player uses the "AOS" folder, desktop players included.
std::string_view PhotoPlatformFolder() {
  return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer ? "IOS" : "AOS";
}

// The last path segment of an address, without its query or fragment.
std::string_view PhotoAddressFileName(std::string_view address) {
  // The query goes first because it may hold slashes of its own: "files/bundle.unity3d?v=2"
  // becomes "files/bundle.unity3d" and then "bundle.unity3d". An address ending in a slash gives
  // an empty name, which LocalFileFor has to deal with.
  address = address.substr(0, address.find_first_of("?#"));
  const std::size_t slash = address.rfind('/');
  return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

}  // namespace

std::shared_ptr<Engine::Texture2D> MiboPhotoUtility::GetTexture(const Engine::RectTransform& rect) {
  std::array<Engine::Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  // The minimum starts at the screen size and the maximum at zero, so the first corner inside the
  // screen replaces both. Going over all four corners gives the upright box around a rotated
  // rectangle too.
  float minX = static_cast<float>(Engine::Screen::width()), minY = static_cast<float>(Engine::Screen::height());
  float maxX = 0, maxY = 0;
  for (const Engine::Vector3& corner : corners) {
    minX = std::min(minX, corner.x);
    minY = std::min(minY, corner.y);
    maxX = std::max(maxX, corner.x);
    maxY = std::max(maxY, corner.y);
  }
  // Fractions are cut off, so corners at 10.5 and 50.9 give a width of 40. The lower bound of 1
  // keeps a collapsed rectangle from asking for a texture without pixels.
  const int width = std::max(1, static_cast<int>(maxX - minX));
  const int height = std::max(1, static_cast<int>(maxY - minY));
  auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
  texture->ReadPixels(Engine::Rect(minX, minY, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  texture->Apply();
  return texture;
}

std::shared_ptr<Engine::Texture2D> MiboPhotoUtility::SpriteToTexture(const Engine::Sprite& sprite) {
  const Engine::Rect rect = sprite.rect();
  if (static_cast<int>(rect.width) == sprite.texture()->width()) return sprite.texture();
  // With the rect (1, 2, 2, 2), columns 1 to 2 and rows 2 to 3 are copied, so pixel (0, 0) of the
  // copy is pixel (1, 2) of the source.
  const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
  auto texture = std::make_shared<Engine::Texture2D>(width, height);
  texture->SetPixels(sprite.texture()->GetPixels(x, y, width, height));
  texture->Apply();
  return texture;
}

std::filesystem::path MiboPhotoUtility::ResourceFolder(std::string_view folderName, GlimmetGroupCode group) {
  std::string groupName(MemberName(group));
  // A code without a member name still gets a folder of its own: 5699 becomes "5699".
  if (groupName.empty()) groupName = std::to_string(static_cast<std::int32_t>(group));
  return Engine::Application::persistentDataPath() / folderName / PhotoPlatformFolder() / groupName;
}

std::optional<std::filesystem::path> MiboPhotoUtility::LocalFileFor(const std::filesystem::path& folder,
                                                                    std::string_view address) {
  // The address comes from a server record, so its name is joined through SafePath; an empty name
  // or ".." yields an error rather than a path.
  Engine::Result<std::filesystem::path> file = Engine::SafePath::JoinName(folder, PhotoAddressFileName(address));
  if (!file) {
    Engine::Debug::LogError("[MiboPhoto] resource file refused: " + file.status().ToString());
    return std::nullopt;
  }
  return std::move(*file);
}

Engine::Task<std::optional<std::string>> MiboPhotoUtility::Download(std::string folderName, GlimmetGroupCode group,
                                                                    Network::MiboPhotoResource resource) {
  const std::string address = resource.downloadPath().value_or("");
  const std::filesystem::path folder = ResourceFolder(folderName, group);
  std::optional<std::filesystem::path> file = LocalFileFor(folder, address);
  // Leaving here, before any folder is made or request sent, means a refused address leaves no
  // trace on disk.
  if (!file) co_return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The old copy goes before the request, so a failed download cannot pass off an earlier file as
  // the new one. The error code overloads keep a missing file or an existing folder from throwing.
  std::filesystem::remove(*file, error);
  if (!co_await Network::MiboNetworkManager::Instance().RequestFile(address, *file)) co_return std::nullopt;
  co_return file->string();
}

std::shared_ptr<Engine::Sprite> MiboPhotoUtility::WholeSprite(std::shared_ptr<Engine::Texture2D> texture) {
  if (!texture) return nullptr;
  // The size has to be read before the texture pointer is moved into Create.
  const Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Engine::Sprite::Create(std::move(texture), whole, Engine::Vector2(0.5f, 0.5f));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> MiboPhotoUtility::GetImage(std::string address) {
  co_return WholeSprite(co_await Network::MiboNetworkManager::Instance().RequestTexture(std::move(address)));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> MiboPhotoUtility::GetImage(Network::MiboPhotoResource resource) {
  const std::string address = resource.downloadPath().value_or("");
  if (address.empty()) co_return nullptr;
  // The scheme check lives in this overload alone; the one taking a plain string requests whatever
  // address it is given.
  if (!CheckURLValid(address)) {
    Engine::Debug::LogError("[MiboPhoto] image address refused, not http(s): " + address);
    co_return nullptr;
  }
  co_return co_await GetImage(address);
}

bool MiboPhotoUtility::CheckURLValid(std::string_view text) {
  Engine::Result<Engine::Url> url = Engine::Url::Parse(text);
  return url && (url->scheme() == "http" || url->scheme() == "https");
}

std::string MiboPhotoUtility::SaveCapturedImage(const std::string& fileName, const Engine::Texture2D& texture) {
  std::string saved;
  // The callback writes to a local variable by reference, so the gallery has to call it before
  // SaveImageToGallery returns. The result flag is only logged; callers judge success by the path.
  Engine::Gallery::SaveImageToGallery(texture, std::string(kAlbum), fileName, [&saved](bool ok, std::string path) {
    Engine::Debug::Log("Saved Image to : " + std::string(ok ? "True" : "False") + " " + path);
    saved = std::move(path);
  });
  return saved;
}

std::string MiboPhotoUtility::SaveCapturedImage(const std::string& /*folderName*/, const std::string& fileName,
                                                const Engine::Texture2D& texture) {
  return SaveCapturedImage(fileName, texture);
}

Engine::Task<bool> MiboPhotoUtility::AskGalleryPermission(std::string permission) {
  if (Engine::Permission::HasUserAuthorizedPermission(permission)) co_return true;
  // The callback holds its own copy of the completion source, and answering through that copy
  // resumes the wait below. Any answer other than Granted counts as a refusal.
  Engine::TaskCompletionSource<bool> answered;
  Engine::Permission::RequestUserPermission(permission, [answered](const std::string&, Engine::PermissionResult r) mutable {
    answered.TrySetResult(r == Engine::PermissionResult::Granted);
  });
  co_return co_await answered.GetTask();
}

Engine::Task<std::string> MiboPhotoUtility::SaveImageIOS(std::string fileName,
                                                         std::shared_ptr<Engine::Texture2D> texture) {
  // The texture is taken as a shared pointer so that it stays alive while the user is still
  // answering the prompt.
  if (!co_await AskGalleryPermission(std::string(Engine::Permission::kGalleryWriteImages))) co_return std::string();
  co_return SaveCapturedImage(fileName, *texture);
}

std::string MiboPhotoUtility::MoveVideoFileToAndroidGallery(const std::filesystem::path& path) {
  std::string saved;
  Engine::Gallery::SaveVideoToGallery(path, std::string(kAlbum), path.filename().string(),
                                      [&saved](bool ok, std::string copy) {
                                        Engine::Debug::Log("Saved recording to : " + std::string(ok ? "True" : "False") +
                                                           " " + copy);
                                        saved = std::move(copy);
                                      });
  return saved;
}

Engine::Task<std::optional<std::string>> MiboPhotoUtility::MoveVideoFileToiOSGallery(std::filesystem::path path) {
  // Callers can tell two failures apart: no value means the permission was refused, an empty
  // string means the gallery reported no path.
  if (!co_await AskGalleryPermission(std::string(Engine::Permission::kGalleryWriteVideos))) co_return std::nullopt;
  co_return MoveVideoFileToAndroidGallery(path);
}

Engine::Routine MiboPhotoUtility::ShareFile(std::string path) {
  co_await Engine::WaitForEndOfFrame();
  co_await Engine::WaitUntil([&path] { return !path.empty(); });
  Engine::ShareSheet()
      .AddFile(path)
      .SetCallback([](Engine::ShareResult result, std::string target) {
        Engine::Debug::Log("Share result: " + std::string(Engine::ShareResultName(result)) + ", selected app: " + target);
      })
      .Share();
}

std::string MiboPhotoUtility::TimedPngName(std::string_view prefix) {
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  // The fourteen digits and the terminator fit easily, and zero padding makes names sort by time.
  // Two calls within the same second give the same name.
  char time[32];
  std::snprintf(time, sizeof time, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return std::string(prefix) + time + ".png";
}

}  // namespace Plimora
