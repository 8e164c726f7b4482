/*
 * Runs the editor page from opening to closing and delivers what the stage produces. Show stores
 * the motion, mutes the app's sounds, binds the common row and opens the side panel; Close undoes
 * this. The row's buttons ask the main page for a picture or a video, and a callback then sends it
 * to the receivers or uploads it. With no callback the result is only saved.
 */
#include "plimora/photo/MiboPhotoEditUI.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/async/AsyncFile.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/photo/CreateAIBackgroundUI.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditCommonUI.h"
#include "plimora/photo/MiboPhotoEditMainUI.h"
#include "plimora/photo/MiboPhotoEditSideUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

MiboPhotoDataManager& EditData() { return MiboPhotoDataManager::Instance(); }

// The receivers as the backend takes them: a JSON array of user seq nos.
std::string ReceiversJson() {
  // Receivers 12 and 34 become "[12,34]", an empty list "[]". The length test puts a comma before
  // each number but the first. The target list has to exist here, which is why BindCommonRow
  // offers sending only when there is a target.
  std::string json = "[";
  for (std::int32_t seqNo : *EditData().SendTargetList()) {
    if (json.size() > 1) json += ',';
    json += std::to_string(seqNo);
  }
  return json + "]";
}

Engine::Bytes PngOf(const std::shared_ptr<Engine::Texture2D>& texture) {
  if (!texture) return {};
  const std::vector<std::uint8_t> png = texture->EncodeToPNG();
  return Engine::Bytes(png.begin(), png.end());
}

// The path is a reference, so it has to outlive the read: both callers await this from a coroutine
// that owns the string. A failed read is logged and gives nullopt, which ends an upload quietly
// and turns a send into the failure popup.
Engine::Task<std::optional<Engine::Bytes>> ReadVideo(const std::string& path) {
  Engine::Result<Engine::Bytes> bytes = co_await Engine::AsyncFile::ReadAllBytes(path);
  if (!bytes) {
    Engine::Debug::LogError(path + ": " + bytes.status().ToString());
    co_return std::nullopt;
  }
  co_return std::move(*bytes);
}

// Returns the popup not yet shown, so that a caller can still add a confirm action. The callers
// test it for null.
UI::PlimoraUICommonPopup* SendPopup(const char* text) {
  return UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(text);
}

}  // namespace

void MiboPhotoEditUI::Start() {
  // A component already assigned wins; otherwise the one on this object is used, if there is one.
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  if (recodeStateObject) recodeStateObject->SetActive(false);
  if (aIBackgroundUI) aIBackgroundUI->gameObject()->SetActive(false);
}

void MiboPhotoEditUI::ShowAIBackgroundUI() {
  if (aIBackgroundUI) aIBackgroundUI->Show();
}

void MiboPhotoEditUI::Show(const std::string& motionPath) {
  // Stored before the page is switched on, so that code run by the activation can already read the
  // motion.
  EditData().SetMiboMotionPath(motionPath);
  gameObject()->SetActive(true);
  ChangeBlockObjectState(false);
  // Stays in force until Close calls ResumeAll, so a way out of the editor that bypasses Close
  // would leave the app silent.
  SoundManager::Instance()->MuteAll();
  if (Client* client = Client::GetInstance())
    if (ScreenRecorder* recorder = client->Recorder(); recorder && recorder->IsRecording())
      recorder->OnStopRecording(true);
  BindCommonRow();
  if (sideUI) sideUI->Active();
}

void MiboPhotoEditUI::BindCommonRow() {
  if (!commonUI) return;
  // An editor opened again while open keeps no control of the earlier road.
  commonUI->CloseAllButton();
  // The row's listeners can outlive this page, so each one that needs the page holds a reference
  // and tests it before use.
  const Engine::Ref<MiboPhotoEditUI> self(this);
  commonUI->AddBackButtonEvent([self] {
    if (self) self->Close();
  });
  commonUI->AddRefreshButtonEvent([self] {
    if (self) self->OnRefresh();
  });
  commonUI->AddAvatarToggleEvent([self](bool on) {
    if (self && self->mainUI) self->mainUI->ChangeAvatarState(on);
  });
  const auto capture = [self](MiboPhotoEditMainUI::ImageCallback then) {
    // Read before the move: among the call's arguments the order is unspecified, and the callback
    // could already be emptied. It is true for each non-empty callback, so for gallery uploads as
    // well as sends.
    const bool isSend = static_cast<bool>(then);
    if (self && self->mainUI) self->mainUI->CaptureImage(isSend, std::move(then));
  };
  const auto record = [self](MiboPhotoEditMainUI::VideoCallback then) {
    const bool isSend = static_cast<bool>(then);
    if (self && self->mainUI) self->mainUI->RecordVideo(self->recodeStateObject.get(), isSend, std::move(then));
  };
  commonUI->AddSaveButtonEvent([capture] { capture({}); }, [record] { record({}); });
  // Decided once per opening: with receivers the row gets a send button, without them a gallery
  // button. A target set later takes effect at the next Show.
  if (EditData().HasTarget()) {
    commonUI->AddSendButtonEvent([self, capture, record](Network::GlimmetTemplateTypeCode type) {
      if (type == Network::GlimmetTemplateTypeCode::Image)
        capture([self](std::shared_ptr<Engine::Texture2D> texture, std::string text) {
          if (self) self->SendImage(std::move(texture), std::move(text)).Forget();
        });
      else
        record([self](std::string path, std::string text) {
          if (self) self->SendVideo(std::move(path), std::move(text)).Forget();
        });
    });
  } else {
    // The uploads are static and use nothing of the page, so these callbacks hold no reference to
    // it and an upload can finish after the editor closes.
    commonUI->AddGalleryButtonEvent(
        [capture] {
          capture([](std::shared_ptr<Engine::Texture2D> texture, std::string text) {
            UploadImage(std::move(texture), std::move(text)).Forget();
          });
        },
        [record] {
          record([](std::string path, std::string text) { UploadVideo(std::move(path), std::move(text)).Forget(); });
        });
  }
}

void MiboPhotoEditUI::OnRefresh() {
  // The picks are dropped before the lists refresh, because a rebuilt list prefers a choice held
  // by the data service and would select the old pick again.
  EditData().RefreshMiboPhoto();
  if (sideUI) sideUI->Refresh();
  Engine::Resources::UnloadUnusedAssets();
}

void MiboPhotoEditUI::Close() {
  EditData().ClearAvatarArea();
  SoundManager::Instance()->ResumeAll();
  ChangeBlockObjectState(false);
  gameObject()->SetActive(false);
  EditData().SetMiboMotionPath({});
  CachedAssetDictionary::Clear(kCacheKey);
}

MiboPhotoEditMainUI* MiboPhotoEditUI::MainUI() const { return mainUI.get(); }

void MiboPhotoEditUI::ChangeBlockObjectState(bool show) {
  if (blockObject) blockObject->SetActive(show);
}

// The text is ignored: an upload carries only the file and its kind.
Engine::Task<> MiboPhotoEditUI::UploadImage(std::shared_ptr<Engine::Texture2D> texture, std::string) {
  co_await Network::MiboNetworkManager::Instance().UploadTempMiboPhoto(PngOf(texture), AssetTypeCode::Image,
                                                                       std::nullopt);
}

Engine::Task<> MiboPhotoEditUI::UploadVideo(std::string path, std::string) {
  std::optional<Engine::Bytes> bytes = co_await ReadVideo(path);
  if (!bytes) co_return;
  co_await Network::MiboNetworkManager::Instance().UploadTempMiboPhoto(std::move(*bytes), AssetTypeCode::Video, path);
}

// Each send type has its own request with the same arguments. The moves are harmless to one
// another since a single case runs, and a value outside the three reaches the final false.
Engine::Task<bool> MiboPhotoEditUI::Send(std::string text, Engine::Bytes file, Network::GlimmetTemplateTypeCode type,
                                         std::optional<std::string> fileName) {
  auto& client = Network::MiboNetworkManager::Instance();
  switch (EditData().MessgeType()) {
    case SendType::Message:
      co_return co_await client.CreateMessageGlimmetV2(ReceiversJson(), std::move(text), std::move(file), type,
                                                       std::move(fileName));
    case SendType::Memo:
      co_return co_await client.CreateMemoGlimmetV2(ReceiversJson(), std::move(text), std::move(file), type,
                                                    std::move(fileName));
    case SendType::WorkMemo:
      co_return co_await client.CreateWorkMemoGlimmetV2(ReceiversJson(), std::move(text), std::move(file), type,
                                                        std::move(fileName));
  }
  co_return false;
}

// The popup appears even if the page is gone by then. On success the mission step waits for the
// popup's confirm button; a failed send adds no such action.
Engine::Task<> MiboPhotoEditUI::SendImage(std::shared_ptr<Engine::Texture2D> texture, std::string text) {
  const Engine::Ref<MiboPhotoEditUI> self(this);
  const bool sent = co_await Send(std::move(text), PngOf(texture), Network::GlimmetTemplateTypeCode::Image, std::nullopt);
  UI::PlimoraUICommonPopup* popup = SendPopup(sent ? kSentText : kSendFailedText);
  if (sent && popup)
    popup = popup | UI::addConfirmButtonClicked([self] {
              if (self) self->CompleteMission();
            });
  if (popup) popup->Show();
}

Engine::Task<> MiboPhotoEditUI::SendVideo(std::string path, std::string text) {
  const Engine::Ref<MiboPhotoEditUI> self(this);
  std::optional<Engine::Bytes> bytes = co_await ReadVideo(path);
  // An unreadable file skips the request through the short circuit and counts as a failed send.
  // Only the last part of the path is sent as the name: "/a/b/clip.mp4" gives "clip.mp4".
  const bool sent = bytes && co_await Send(std::move(text), std::move(*bytes), Network::GlimmetTemplateTypeCode::Video,
                                           std::filesystem::path(path).filename().string());
  if (UI::PlimoraUICommonPopup* popup = SendPopup(sent ? kSentText : kSendFailedText)) popup->Show();
  // Unlike a photo, a sent video reports to the mission at once, without waiting for the confirm.
  if (sent && self) self->CompleteMission();
}

void MiboPhotoEditUI::CompleteMission() {
  if (missionInteraction) missionInteraction->RequestMissionState();
}

}  // namespace Plimora
