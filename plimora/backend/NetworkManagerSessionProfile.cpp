// The account requests of the callback client: the stored credentials' readers, the push-token
// report, the profile picture's upload and download, and the identity-verification token.
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/lobby/AuthHelper.h"

namespace Plimora::Network {

std::string NetworkManager::TryGetKeyPhone() {
  std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
  return stored ? stored->id : std::string();
}

std::string NetworkManager::TryGetKeyPassword() {
  std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
  return stored ? stored->password : std::string();
}

void NetworkManager::SetFcmToken(const std::string& fcmToken, std::function<void()> OnSuccessAction,
                                 std::function<void()> OnFailAction) {
  if (!IsSignIn()) return;
  Post("Account/SetFcmToken", GetQuery({"userSeqNo", _userSeqNo, "fcmToken", fcmToken}),
       NetworkManagerAdapters::SuccessNotifier(std::move(OnSuccessAction)),
       NetworkManagerAdapters::FailureNotifier(std::move(OnFailAction)), true, true);
}

void NetworkManager::UploadUserProfileImg(std::shared_ptr<Engine::Texture2D> profileImg,
                                          std::function<void()> OnSuccessAction) {
  if (!profileImg) {
    Engine::Debug::LogError("[UploadUserProfileImg] no picture");
    return;
  }
  Engine::WebForm form = GetQuery({"userSeqNo", _userSeqNo});
  std::vector<std::uint8_t> png = profileImg->EncodeToPNG();
  form.AddBinaryData("profileImageFile", Engine::Bytes(png.begin(), png.end()), _userSeqNo + "_userprofile.png");
  Engine::Ref<NetworkManager> self(this);
  OnSuccess uploaded = [self, profileImg, OnSuccessAction](const Engine::JsonValue&) {
    if (self) self->OnSuccessUploadProfileImg(profileImg, OnSuccessAction);
  };
  Post("Account/UploadUserProfileImageFile", std::move(form), std::move(uploaded), {}, true, true);
}

void NetworkManager::OnSuccessUploadProfileImg(std::shared_ptr<Engine::Texture2D> texture,
                                               std::function<void()> OnSuccessAction) {
  _userProfileImg = std::move(texture);
  OnChangeProfileImageEvent.Invoke();
  if (OnSuccessAction) OnSuccessAction();
}

void NetworkManager::StartDownLoadProfileImg(std::string path, SetTextureAction SetTexture) {
  if (path.empty()) {
    if (SetTexture) SetTexture(DefaultProfileImg());
    return;
  }
  Engine::Result<std::string> address = DownloadAddress(path);
  if (!address) {
    if (SetTexture) SetTexture(DefaultProfileImg());
    Engine::Debug::LogError("Can not Download ProfileImg.... " + address.status().ToString());
    return;
  }
  StartCoroutine(DownloadProfileImg(std::move(*address), std::move(SetTexture)));
}

Engine::Routine NetworkManager::DownloadProfileImg(std::string path, SetTextureAction SetTexture) {
  if (SetTexture) SetTexture(DefaultProfileImg());
  if (path.empty()) {
    Engine::Debug::LogError("Can not Download ProfileImg....path is empty");
    co_return;
  }
  Engine::WebRequest request = Engine::WebRequest::GetTexture(path);
  Authorize(request);
  std::optional<Engine::WebResponse> response;
  request.Send([&response](const Engine::WebResponse& done) { response = done; });
  co_await Engine::WaitUntil([&] { return response.has_value(); });
  if (response->ok() && response->texture) {
    if (SetTexture) SetTexture(response->texture);
    co_return;
  }
  Engine::Debug::LogError(path + " " + response->error);
}

void NetworkManager::GetAuthenticationToken(OnTypedSuccess<NiceManager::GetAuthenticationTokenResult> onSuccess,
                                            std::function<void()> onFailure) {
  StartCoroutine(PostRoutine<NiceManager::GetAuthenticationTokenResult>(
      "PhoneAuthentication/GetAuthenticationToken", {}, std::move(onSuccess),
      NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true));
}

}  // namespace Plimora::Network
