// The avatar set on the backend: the lookup and the download of the avatar file with the outfit
// thumbnails, the upload of the set with its thumbnails, and the one-picture download that other
// features use too.
#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora::Network {
namespace {

constexpr std::size_t kThumbnailCount = 5;
// The answer of a save whose set the server does not hold. Nothing else may turn an update into a
// creation: after a 5xx or a time-out the set may well exist, and a creation would fork it.
constexpr long kNotFound = 404;

std::array<const OptionalText*, kThumbnailCount> ThumbnailPaths(const GetAvatarResult& info) {
  return {&info.userAvatarSet1FilePath, &info.userAvatarSet2FilePath, &info.userAvatarSet3FilePath,
          &info.userAvatarSet4FilePath, &info.userAvatarSet5FilePath};
}

Engine::Bytes Png(const Engine::Texture2D& picture) {
  std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return Engine::Bytes(png.begin(), png.end());
}

// The picture of an outfit saved without one; empty (logged) when the app lacks it.
Engine::Bytes DefaultThumbnail() {
  auto picture = ResourceManager::Load<Engine::Texture2D>("_Local/Sprites/Avatar/MiboBoy", ".png");
  if (picture) return Png(*picture);
  Engine::Debug::LogError("[SetAvatar] no default thumbnail: _Local/Sprites/Avatar/MiboBoy");
  return {};
}

// The routine of a picture whose address was refused: the refusal is its only step.
Engine::Routine RefusedPicture(std::string reason) {
  Engine::Debug::LogError("[DownloadSetImage] " + reason);
  co_return;
}

}  // namespace

void NetworkManager::GetAvatar(OnAvatarSet onSuccess, std::function<void()> onFailure) {
  Engine::Ref<NetworkManager> self(this);
  OnSuccess found = [self, onSuccess, onFailure](const Engine::JsonValue& result) {
    if (!self) return;
    Engine::Result<GetAvatarResult> info = Engine::Json::FromValue<GetAvatarResult>(result);
    if (!info) {
      LogUnreadable("Avatar/GetAvatar", info.status());
      if (onFailure) onFailure();
      return;
    }
    self->DownloadAvatar(*info, onSuccess, onFailure);
  };
  Post("Avatar/GetAvatar", GetQuery({"userSeqNo", _userSeqNo}), std::move(found),
       NetworkManagerAdapters::FailureNotifier(onFailure), true, true);
}

void NetworkManager::DownloadAvatar(const GetAvatarResult& info, OnAvatarSet onSuccess,
                                    std::function<void()> onFailure) {
  if (!info.userAvatarFilePath || info.userAvatarFilePath->empty()) {
    Engine::Debug::LogError("[DownloadAvatar] the lookup names no avatar file");
    if (onFailure) onFailure();
    return;
  }
  Engine::Ref<NetworkManager> self(this);
  auto set = std::make_shared<AvatarSet>();
  DownloadBuffer<AvatarSet>(
      *info.userAvatarFilePath, [set](const AvatarSet& read) { *set = read; },
      [self, set, info, onSuccess] {
        if (self) self->StartCoroutine(self->DownloadOutfitThumbnails(set, info, onSuccess));
      },
      std::move(onFailure));
}

// One thumbnail after the other; outfits past the fifth have none on the server.
Engine::Routine NetworkManager::DownloadOutfitThumbnails(std::shared_ptr<AvatarSet> set, GetAvatarResult info,
                                                         OnAvatarSet onSuccess) {
  const auto paths = ThumbnailPaths(info);
  for (std::size_t i = 0; i < paths.size() && i < set->outfits.size(); ++i) {
    if (!*paths[i] || (*paths[i])->empty()) continue;
    OnPicture keep = [set, i](std::shared_ptr<Engine::Texture2D> picture) { set->outfits[i].Thumbnail = std::move(picture); };
    // A named routine: g++ 12 mishandles temporaries that live across a co_await.
    Engine::Routine download = DownloadSetImage(**paths[i], std::move(keep));
    co_await download;
  }
  if (onSuccess) onSuccess(*set);
}

Engine::WebForm NetworkManager::AvatarForm(const AvatarSet& set) const {
  Engine::WebForm form = GetQuery({"userSeqNo", _userSeqNo});
  const std::string file = Engine::Json::ToJson(set);
  form.AddBinaryData("userAvatarFile", Engine::Bytes(file.begin(), file.end()), _userSeqNo + ".avatar");
  std::optional<Engine::Bytes> fallback;
  for (std::size_t n = 1; n <= kThumbnailCount; ++n) {
    const std::string field = "set" + std::to_string(n) + "ImageFile";
    if (n > set.outfits.size()) {
      form.AddField(field, "");
      continue;
    }
    const std::shared_ptr<Engine::Texture2D>& thumbnail = set.outfits[n - 1].Thumbnail;
    if (!thumbnail && !fallback) fallback = DefaultThumbnail();
    form.AddBinaryData(field, thumbnail ? Png(*thumbnail) : *fallback,
                       _userSeqNo + "_Set" + std::to_string(n) + ".png");
  }
  return form;
}

void NetworkManager::SetAvatar(const AvatarSet& set, bool isNew) {
  if (!IsSignIn()) return;
  FailureSink failed;
  if (!isNew) {
    Engine::Ref<NetworkManager> self(this);
    failed = [self, set](long status, const std::string&) {
      if (self && status == kNotFound) self->CreateAvatar(set);
    };
  }
  StartCoroutine(PostRoutineWithStatus(isNew ? "Avatar/CreateAvatar" : "Avatar/SetAvatar", AvatarForm(set), {},
                                       std::move(failed), true, true));
}

Engine::Routine NetworkManager::DownloadSetImage(std::string path, OnPicture OnSuccess) {
  Engine::Result<std::string> url = DownloadAddress(path);
  if (!url) return RefusedPicture(url.status().ToString());
  return DownloadPicture(std::move(*url), std::move(OnSuccess), {});
}

void NetworkManager::DownloadSetImage(std::string path, OnPicture OnSuccess, std::function<void()> OnFailed) {
  StartCoroutine(DownloadPicture(std::move(path), std::move(OnSuccess), std::move(OnFailed)));
}

Engine::Routine NetworkManager::DownloadPicture(std::string url, OnPicture onSuccess, std::function<void()> onFailed) {
  Engine::WebRequest request = Engine::WebRequest::GetTexture(url);
  Authorize(request);
  std::optional<Engine::WebResponse> response;
  request.Send([&response](const Engine::WebResponse& done) { response = done; });
  co_await Engine::WaitUntil([&] { return response.has_value(); });
  if (response->ok() && response->texture) {
    if (onSuccess) onSuccess(response->texture);
    co_return;
  }
  Engine::Debug::LogError(url + " " + response->error);
  if (onFailed) onFailed();
}

}  // namespace Plimora::Network
