/*
 * Fills a profile card either at once from a texture or later from a user number or a picture
 * address. The later fills first reset the card through BeginLoad, then start a detached coroutine
 * that ends in the same Show as the immediate fill. _profileLoad ties them together: each fill
 * cancels the token of the one before, and a coroutine checks its own token after each wait before
 * it touches the card. The newest call therefore decides what is shown, whatever order the answers
 * arrive in.
 */
#include "plimora/ui/ProfileUIBase.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CachedAssetDictionary.h"

namespace Plimora::UI {
namespace {

std::string CacheKey() { return std::string(CachedAssetDictionaryInstanceKeys::ProfileImages); }

}  // namespace

void ProfileUIBase::SetProfile(std::shared_ptr<Engine::Texture2D> profileTexture, std::string profileName,
                               bool showImageMe) {
  // The new token is dropped because nothing is loaded here; the call matters for cancelling the
  // older load, which would otherwise overwrite this picture and name later.
  MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(_profileLoad);
  Show(std::move(profileTexture), std::move(profileName), showImageMe);
}

void ProfileUIBase::Show(std::shared_ptr<Engine::Texture2D> profileTexture, std::string profileName,
                         bool showImageMe) {
  if (profileImage)
    profileImage->SetTexture(profileTexture ? std::move(profileTexture) : Network::NetworkManager::DefaultProfileImg());
  if (Engine::TextGraphic* label = NameLabel()) label->SetText(std::move(profileName));
  ShowImageMe(showImageMe);
}

void ProfileUIBase::ShowImageMe(bool show) {
  if (imageMe) imageMe->gameObject()->SetActive(show);
}

// Resets through Show rather than the public SetProfile, so the source is renewed just once and
// the returned token belongs to the load about to start.
Engine::CancellationToken ProfileUIBase::BeginLoad() {
  Show(nullptr, "", false);
  return MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(_profileLoad);
}

void ProfileUIBase::SetProfile(std::int32_t userSeqNo, bool showImageMe) {
  Engine::CancellationToken token = BeginLoad();
  // The coroutine is static and holds a Ref instead of this, because the card may be destroyed
  // while the request is running.
  LoadUser(Engine::Ref<ProfileUIBase>(this), userSeqNo, showImageMe, token).Forget();
}

void ProfileUIBase::SetProfile(std::string profileUrl, std::string profileName, bool showImageMe) {
  Engine::CancellationToken token = BeginLoad();
  LoadPicture(Engine::Ref<ProfileUIBase>(this), std::move(profileUrl), std::move(profileName), showImageMe, token)
      .Forget();
}

Engine::Task<> ProfileUIBase::LoadUser(Engine::Ref<ProfileUIBase> self, std::int32_t userSeqNo, bool showImageMe,
                                       Engine::CancellationToken token) {
  try {
    Network::ReqGetUserInformation request;
    request.userSeqNo = userSeqNo;
    std::optional<Network::ResGetUserInformation> user =
        co_await Network::MiboNetworkManager::Instance().GetUserInformation(request);
    // The card is tested before the token, and a missing user ends here with the card still as
    // BeginLoad left it.
    if (!self || token.IsCancellationRequested() || !user) co_return;
    const std::string nickname = user->nickname.value_or("");
    const std::string path = user->profileImageFilePath.value_or("");
    std::shared_ptr<Engine::Texture2D> texture;
    // An empty path skips the download and leaves texture null, which Show turns into the default
    // picture.
    if (!path.empty()) texture = co_await CachedAssetDictionary::GetTexture2D(path, {}, CacheKey());
    // The picture download is a second wait, during which the card may go or a newer fill may
    // start, so the earlier check no longer holds.
    if (!self || token.IsCancellationRequested()) co_return;
    self->Show(std::move(texture), nickname, showImageMe);
  } catch (const std::exception& e) {
    // The task was forgotten, so no caller can catch the failure; it is logged and the card stays
    // reset.
    Engine::Debug::LogWarning(std::string("ProfileUI.SetProfile(userSeqNo): ") + e.what());
  }
}

Engine::Task<> ProfileUIBase::LoadPicture(Engine::Ref<ProfileUIBase> self, std::string profileUrl,
                                          std::string profileName, bool showImageMe, Engine::CancellationToken token) {
  try {
    std::shared_ptr<Engine::Texture2D> texture;
    if (!profileUrl.empty()) texture = co_await CachedAssetDictionary::GetTexture2D(profileUrl, {}, CacheKey());
    if (!self || token.IsCancellationRequested()) co_return;
    self->Show(std::move(texture), std::move(profileName), showImageMe);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("ProfileUI.SetProfile(profileUrl): ") + e.what());
  }
}

}  // namespace Plimora::UI
