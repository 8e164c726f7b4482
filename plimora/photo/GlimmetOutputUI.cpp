/*
 * Shows one received message at a time, as a text card or as a file fetched from its address, and
 * saves it into the gallery. Show prepares the view and starts Render, which chooses by the
 * address's ending; Save chooses the same way and captures the card when there is no address. Show
 * and Hide raise shown_, so a render that resumes with an older number stops there. The video
 * player exists on contentObject only from a finished download until DropPlayer removes it.
 */
#include "plimora/photo/GlimmetOutputUI.h"

#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/photo/MiboPhotoUtility.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// The nickname is escaped so that markup in it appears as plain text. kSender must contain "{0}":
// find's result goes straight into replace, which throws for npos.
std::string SenderLine(const std::string& nickname) {
  std::string line = GlimmetOutputUI::kSender;
  line.replace(line.find("{0}"), 3, Engine::RichTextMarkup::Escape(nickname));
  return line;
}

// "files/clip.mp4" gives "clip.mp4"; an address without a slash is returned whole.
std::string FileNameOf(std::string_view address) {
  const std::size_t slash = address.find_last_of('/');
  return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SavedPopup(const char* text) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(text)) popup->Show();
}

// An older file of the name goes first, so a failed download leaves none behind.
Engine::Task<bool> DownloadFresh(std::string address, std::filesystem::path path) {
  // Errors of both calls are dropped: the folder may exist already and the old file may not. The
  // download's own result decides.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::filesystem::remove(path, ignored);
  co_return co_await Network::MiboNetworkManager::Instance().RequestFile(std::move(address), path);
}

}  // namespace

// The match is case-sensitive and needs the ending to be last, so "photo.PNG" and
// "photo.png?size=2" both give None.
GlimmetOutputUI::FileKind GlimmetOutputUI::KindOf(std::string_view address) {
  if (address.ends_with(".png")) return FileKind::Image;
  if (address.ends_with(".mp4")) return FileKind::Video;
  return FileKind::None;
}

std::filesystem::path GlimmetOutputUI::LocalCopy(std::string_view address) {
  return Engine::Application::persistentDataPath() / "MiboPhoto" / "Glimmet" / FileNameOf(address);
}

void GlimmetOutputUI::Awake() {
  if (closeButton)
    closeButton->onClick.AddListener([self = Engine::Ref<GlimmetOutputUI>(this)] {
      if (self) self->Close();
    });
}

void GlimmetOutputUI::Show(std::string senderName, std::string content, std::string glimmetFilePath, bool canReply,
                           std::function<void(std::string)> OnReplyAction) {
  const Engine::Ref<GlimmetOutputUI> self(this);
  // Raising the number first cuts off a render of the previous message, and DropPlayer ends a
  // video that is still playing.
  ++shown_;
  DropPlayer();
  gameObject()->SetActive(true);
  const bool withFile = !glimmetFilePath.empty();
  if (textObject) textObject->SetActive(!withFile);
  if (contentObject) contentObject->SetActive(withFile);
  if (withFile) {
    // Clears the last message's picture, which would otherwise stay visible while the new file
    // loads, or for good if its kind is None.
    if (auto* image = contentObject ? contentObject->GetComponent<Engine::RawImage>() : nullptr) image->SetTexture(nullptr);
    Render(glimmetFilePath, shown_).Forget();
    SetLabel(contentSender, SenderLine(senderName));
  } else {
    SetLabel(textMain, Engine::RichTextMarkup::Escape(content));
    SetLabel(textSender, SenderLine(senderName));
  }
  if (saveButton) {
    // The view is reused between messages. Without the removal, one tap would also save the files
    // of earlier ones.
    saveButton->onClick.RemoveAllListeners();
    saveButton->onClick.AddListener([self, glimmetFilePath] {
      if (self) self->Save(glimmetFilePath).Forget();
    });
  }
  if (replyButton) {
    replyButton->gameObject()->SetActive(canReply);
    replyButton->onClick.RemoveAllListeners();
    if (canReply)
      replyButton->onClick.AddListener([self, senderName, OnReplyAction] {
        // The callback gets the name as it came, not the escaped label text. It may destroy the
        // view, so self is tested after it.
        if (OnReplyAction) OnReplyAction(senderName);
        if (self) self->Hide();
      });
  }
}

void GlimmetOutputUI::Close() {
  DropPlayer();
  // Cleared before Hide, which would otherwise resume the sound a second time.
  muted_ = false;
  SoundManager::Instance()->ResumeAll();
  Hide();
}

// A render still on its way lands nowhere once hidden; the sound a video muted comes back with it.
void GlimmetOutputUI::Hide() {
  ++shown_;
  if (muted_) SoundManager::Instance()->ResumeAll();
  muted_ = false;
  gameObject()->SetActive(false);
}

void GlimmetOutputUI::DropPlayer() {
  if (!contentObject) return;
  if (auto* player = contentObject->GetComponent<Engine::VideoPlayer>()) {
    player->Stop();
    // Removed at once rather than at the frame's end, so a lookup right after this finds no
    // player.
    Engine::DestroyImmediate(player);
  }
}

// The address is taken by value because the coroutine outlives the string in Show.
Engine::Task<> GlimmetOutputUI::Render(std::string address, std::uint64_t shown) {
  const Engine::Ref<GlimmetOutputUI> self(this);
  auto* image = contentObject ? contentObject->GetComponent<Engine::RawImage>() : nullptr;
  switch (KindOf(address)) {
    case FileKind::None:
      co_return;
    case FileKind::Image: {
      std::shared_ptr<Engine::Texture2D> texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(address);
      // self comes first, as StillShown reads members. Testing both before the result also keeps a
      // closed view from raising an error popup.
      if (!self || !StillShown(shown)) co_return;
      if (!texture) {
        ShowNetworkError();
        co_return;
      }
      if (image) image->SetTexture(std::move(texture));
      co_return;
    }
    case FileKind::Video: {
      // The image shows the same render texture the player later draws into, so the video appears
      // without another step.
      if (image) image->SetTexture(renderTexture);
      const std::filesystem::path local = LocalCopy(address);
      const bool downloaded = co_await DownloadFresh(address, local);
      if (!self || !StillShown(shown)) co_return;
      if (!downloaded) {
        ShowNetworkError();
        co_return;
      }
      // Muting waits until the file is in and the view is still showing it, so a failed or
      // abandoned download leaves the sound alone. muted_ lets Hide undo it.
      SoundManager::Instance()->MuteAll();
      muted_ = true;
      auto* player = contentObject->AddComponent<Engine::VideoPlayer>();
      player->SetLooping(true);
      player->SetRenderMode(Engine::VideoRenderMode::RenderTexture);
      player->SetTargetTexture(renderTexture);
      player->SetUrl(local.string());
      player->Play();
    }
  }
}

// Only what the gallery took is announced. A video is fetched again beside the playing copy, which
// the player still has open.
Engine::Task<> GlimmetOutputUI::Save(std::string address) {
  const Engine::Ref<GlimmetOutputUI> self(this);
  if (address.empty()) {
    StartCoroutine(CaptureText());
    co_return;
  }
  if (KindOf(address) == FileKind::Image) {
    std::shared_ptr<Engine::Texture2D> texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(address);
    if (!texture) co_return;
    if (!MiboPhotoUtility::SaveCapturedImage(FileNameOf(address), *texture).empty()) SavedPopup(kSavedPhoto);
  } else if (KindOf(address) == FileKind::Video) {
    // For "clip.mp4" this is "Glimmet/Save/clip.mp4", beside the playing "Glimmet/clip.mp4".
    // DownloadFresh deletes its target first, so the playing path must not be passed to it.
    const std::filesystem::path copy = LocalCopy(address).parent_path() / "Save" / FileNameOf(address);
    if (!co_await DownloadFresh(address, copy)) co_return;
    // An empty result means the gallery did not take the video. The extra copy is removed in both
    // cases, and the popup follows only on success.
    const bool saved = !MiboPhotoUtility::MoveVideoFileToAndroidGallery(copy).empty();
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    if (saved) SavedPopup(kSavedVideo);
  }
}

Engine::Routine GlimmetOutputUI::CaptureText() {
  // The capture reads the card from the screen, so it waits until the frame has been drawn.
  co_await Engine::WaitForEndOfFrame();
  if (!textObject) co_return;
  auto* rect = textObject->GetComponent<Engine::RectTransform>();
  std::shared_ptr<Engine::Texture2D> picture = rect ? MiboPhotoUtility::GetTexture(*rect) : nullptr;
  if (!picture) co_return;
  // A text message has no file name to reuse, so one is made from a prefix and the time.
  const std::string name = MiboPhotoUtility::TimedPngName("MiboPhotoText_");
  if (!MiboPhotoUtility::SaveCapturedImage(name, *picture).empty()) SavedPopup(kSavedPhoto);
}

void GlimmetOutputUI::ShowNetworkError() {
  const Engine::Ref<GlimmetOutputUI> self(this);
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kNetworkError) |
                UI::setConfirmButtonText("확인") | UI::addConfirmButtonClicked([self] {
                  if (self) self->Hide();
                });
  if (popup) popup->Show();
}

}  // namespace Plimora
