/*
 * Shows the controls for one media screen and carries out what the user presses. Controls go to
 * the campus row while the interaction group exists, otherwise to the overlay panel fetched in
 * Awake, where playback and upload buttons are limited to the space owner. Interaction derives the
 * set from the screen's current content, and ReloadScreenUI clears and rebuilds it when that
 * content changes. Play and page presses act on the local screen first; a host session then passes
 * them to guests by RPC. Uploads start from a popup or native picker, pass their checks and end in
 * Upload, which awaits the server.
 */
#include "plimora/media/MediaControlInteraction.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/Url.h"
#include "engine/platform/FilePicker.h"
#include "engine/platform/Gallery.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/core/SoundManager.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/PlimoraUIWriteYoutubeURLPopup.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionHelper.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/EventHallIndoorUI.h"

namespace Plimora {
namespace {

// False as well when there is no session manager, so SetPlaying and SendPage then change the local
// screen and send nothing.
bool MediaControlIsHost() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Host;
}

SessionGuestManager* MediaControlGuests() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions ? sessions->GuestManager() : nullptr;
}

// The content is piped into the requested popup; if that yields null, the message is dropped
// silently.
void ShowMediaControlMessage(const std::string& message) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(message)) popup->Show();
}

// The campus row while the campus HUD is there, else null.
ZurIduzScreenControllBtns* CampusRow() {
  ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance();
  return group ? group->ScreenControllBtns() : nullptr;
}

}  // namespace

// Copies the settings and the screen, but leaves out actionUI, the cached actions and the listener
// handles. Those belong to the source object: its actions call back into the source, and its
// handles are what its own OnDestroy removes. A copy gets its own in Awake.
MediaControlInteraction::MediaControlInteraction(const MediaControlInteraction& other)
    : InteractionBase(other),
      showReportButton(other.showReportButton),
      showFullScreenButton(other.showFullScreenButton),
      showPlayButton(other.showPlayButton),
      showSoundButton(other.showSoundButton),
      showAlbumUploadButton(other.showAlbumUploadButton),
      showPDFUploadButton(other.showPDFUploadButton),
      showYoutubeUploadButton(other.showYoutubeUploadButton),
      _canUploadVideo(other._canUploadVideo),
      mediaScreen(other.mediaScreen) {}

// In the campus actionUI stays null, and the overlay helpers ShowButton, ShowPair and SwapButtons
// then return without doing anything.
void MediaControlInteraction::Awake() {
  // The campus's screens use its own row; its scenes wake them before the overlay exists.
  if (!InCampus())
    if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
      actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  if (mediaScreen) {
    // Remembered apart from mediaScreen so that OnDestroy removes the listener from the screen it
    // was added to, even if mediaScreen points elsewhere by then.
    listenedScreen_ = mediaScreen;
    contentChanged_ = mediaScreen->onScreenContentChanged.Add(
        [self = Engine::Ref<MediaControlInteraction>(this)](MediaScreenBase* screen) {
          if (self) self->ReloadScreenUI(screen);
        });
  }
  soundSetting_ = SoundManager::Instance()->SoundVolAction.Add([self = Engine::Ref<MediaControlInteraction>(this)](bool mute) {
    if (self) self->CheckSound(mute);
  });
}

void MediaControlInteraction::OnDestroy() {
  if (listenedScreen_) listenedScreen_->onScreenContentChanged.Remove(contentChanged_);
  // GetInstance with a null check, unlike the Instance call in Awake, because the sound manager
  // may already be gone during teardown.
  if (SoundManager* sound = SoundManager::GetInstance()) sound->SoundVolAction.Remove(soundSetting_);
}

// The presence of the group is the whole test. It is evaluated afresh on each call, so the answer
// can change during this object's life.
bool MediaControlInteraction::InCampus() { return ZurIduzInteractionBtnGroup::Instance() != nullptr; }

// The sign-in test comes first: a signed-out user is never the owner, even if the two sequence
// numbers happen to match.
bool MediaControlInteraction::IsSpaceOwner() const {
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  return user.IsSignIn() && SessionHelper::VisitUserSeq() == user.userSeqNo();
}

bool MediaControlInteraction::HasContent() const {
  return mediaScreen && mediaScreen->ScreenContent() != AssetTypeCode::None;
}

// True when a sound button may be on display now. Mute and PlaySound ask this before swapping
// buttons, because SwapButtons adds a button: without the test, a change of the sound setting
// could put one on the overlay for a user who is not interacting or does not own the space.
bool MediaControlInteraction::OffersSound() const {
  if (!isInteraction || !showSoundButton || !mediaScreen) return false;
  const AssetTypeCode content = mediaScreen->ScreenContent();
  return (content == AssetTypeCode::Video || content == AssetTypeCode::URL) && (InCampus() || IsSpaceOwner());
}

// A URL screen is asked through its YouTube script, any other content through the video player. A
// player that does not exist counts as not playing.
bool MediaControlInteraction::PlaysVideo() const {
  if (!mediaScreen) return false;
  if (mediaScreen->ScreenContent() == AssetTypeCode::URL)
    return mediaScreen->YoutubePlayerScript() && mediaScreen->YoutubePlayerScript()->isPlaying();
  return mediaScreen->videoPlayer() && mediaScreen->videoPlayer()->isPlaying();
}

void MediaControlInteraction::OnStartInteraction() {
  if (InCampus()) return;
  // Kept so that ReloadScreenUI can rebuild the buttons in the same shown or hidden state when the
  // content changes mid-interaction.
  isInteraction = true;
  Interaction(true);
}

void MediaControlInteraction::OnFinshInteraction() {
  if (InCampus()) return;
  isInteraction = false;
  Interaction(false);
}

// The campus counterpart of OnStartInteraction: it hands this object to the group, and does
// nothing outside the campus.
void MediaControlInteraction::StartInteraction() {
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->ShowScreenControllBtn(this);
}

// Serves both showing and hiding: with show false each condition below is false, so the helpers
// remove their buttons.
void MediaControlInteraction::Interaction(bool show) {
  if (InCampus()) {
    if (ZurIduzScreenControllBtns* row = CampusRow()) BindCampusRow(*row, show);
    return;
  }
  const AssetTypeCode content = mediaScreen ? mediaScreen->ScreenContent() : AssetTypeCode::None;
  ShowButton(kReport, show && showReportButton && HasContent());
  ShowButton(kFullScreen, show && showFullScreenButton && HasContent());
  // Visitors stop here with report and full screen at most; everything after this line is for the
  // owner.
  if (!IsSpaceOwner()) return;
  const bool video = content == AssetTypeCode::Video || content == AssetTypeCode::URL;
  // The first name of each pair is shown when the last argument is true. A playing video therefore
  // offers kPause and a paused one kPlay; likewise a true AudioValue, the muted state, offers
  // kSoundOff, whose click restores the sound.
  ShowPair(kPause, kPlay, show && showPlayButton && video, PlaysVideo());
  ShowPair(kSoundOff, kSoundOn, show && showSoundButton && video, mediaScreen && mediaScreen->AudioValue());
  ShowButton(kPrevPage, show && content == AssetTypeCode::PDF);
  ShowButton(kNextPage, show && content == AssetTypeCode::PDF);
  ShowButton(kYoutube, show && showYoutubeUploadButton);
  ShowButton(kDocument, show && showPDFUploadButton);
  ShowButton(kAlbum, show && showAlbumUploadButton);
}

// In the campus everybody gets every control that applies.
void MediaControlInteraction::BindCampusRow(ZurIduzScreenControllBtns& row, bool show) {
  using Row = ZurIduzScreenControllBtns;
  const AssetTypeCode content = mediaScreen ? mediaScreen->ScreenContent() : AssetTypeCode::None;
  const bool video = content == AssetTypeCode::Video || content == AssetTypeCode::URL;
  // A control that does not apply is left untouched, not deactivated. When content goes from PDF
  // to video, the page buttons no longer apply and are skipped here, which is why ReloadScreenUI
  // has to clear the row before calling Interaction.
  const auto button = [&](const Engine::Ref<Engine::Button>& control, bool applies, const char* name) {
    if (!applies) return;
    if (show)
      Row::ActiveButton(control.get(), ActionFor(name));
    else
      Row::DeactiveButton(control.get(), nullptr);
  };
  // Copied into each toggle callback, since those callbacks outlive this call while the two
  // lambdas that capture by reference do not.
  const Engine::Ref<MediaControlInteraction> self(this);
  using Act = void (MediaControlInteraction::*)(bool);
  const auto toggle = [&](const Engine::Ref<Engine::Toggle>& control, bool applies, bool on, Act act) {
    if (!applies) return;
    if (show)
      Row::ActiveToggle(control.get(), on, [self, act](bool value) {
        if (self) (self.get()->*act)(value);
      });
    else
      Row::DeactiveButton(nullptr, control.get());
  };
  button(row._reportBtn, showReportButton && HasContent(), kReport);
  button(row._fullScreenBtn, showFullScreenButton && HasContent(), kFullScreen);
  toggle(row._videoPlayToggle, showPlayButton && video, PlaysVideo(), &MediaControlInteraction::PlayPauseToggle);
  // On means muted: the toggle starts from AudioValue and passes its new value to MuteToggle,
  // where true mutes.
  toggle(row._soundMutetoggle, showSoundButton && video, mediaScreen && mediaScreen->AudioValue(),
         &MediaControlInteraction::MuteToggle);
  button(row._prevPageBtn, content == AssetTypeCode::PDF, kPrevPage);
  button(row._nextPageBtn, content == AssetTypeCode::PDF, kNextPage);
  button(row._youtubeUploadBtn, showYoutubeUploadButton, kYoutube);
  button(row._pdfUploadBtn, showPDFUploadButton, kDocument);
  button(row._mediaUploadBtn, showAlbumUploadButton, kAlbum);
}

// Builds the click action for a button name once per object and returns the stored one on later
// calls.
const UI::UIAction& MediaControlInteraction::ActionFor(const std::string& name) {
  auto found = actions_.find(name);
  if (found != actions_.end()) return found->second;
  using Click = void (MediaControlInteraction::*)();
  // Play buttons are named for what a click does, sound buttons for the present state: kSoundOn is
  // shown while sound is heard, so its click mutes, and kSoundOff restores. The table holds member
  // pointers and no object, so all instances can share it.
  static const std::map<std::string, Click, std::less<>> clicks = {
      {kReport, &MediaControlInteraction::OnClickReportButton},
      {kFullScreen, &MediaControlInteraction::OnClickFullScreenButton},
      {kPlay, &MediaControlInteraction::Play},
      {kPause, &MediaControlInteraction::Pause},
      {kSoundOn, &MediaControlInteraction::Mute},
      {kSoundOff, &MediaControlInteraction::PlaySound},
      {kPrevPage, &MediaControlInteraction::OnClickPrevPageButton},
      {kNextPage, &MediaControlInteraction::OnClickNextPageButton},
      {kYoutube, &MediaControlInteraction::OnClickYoutubeUploadButton},
      {kDocument, &MediaControlInteraction::OnClickPDFUploadButton},
      {kAlbum, &MediaControlInteraction::OnClickMediaUploadButton}};
  // A name absent from the table makes at() throw std::out_of_range, so a new button needs an
  // entry above before it is shown.
  const Click click = clicks.at(name);
  return actions_[name] = [self = Engine::Ref<MediaControlInteraction>(this), click] {
    if (self) (self.get()->*click)();
  };
}

void MediaControlInteraction::ShowButton(const char* name, bool show) {
  if (!actionUI) return;
  if (show)
    actionUI->ActiveButton(name, ActionFor(name));
  else
    actionUI->RemoveButton(name);
}

// Keeps at most one of two opposite buttons on the overlay. With kPause, kPlay and firstApplies
// true, kPlay is removed and kPause activated; with show false both go.
void MediaControlInteraction::ShowPair(const char* on, const char* off, bool show, bool firstApplies) {
  if (!actionUI) return;
  if (!show) {
    actionUI->RemoveButton(on);
    actionUI->RemoveButton(off);
    return;
  }
  SwapButtons(firstApplies ? off : on, firstApplies ? on : off);
}

void MediaControlInteraction::SwapButtons(const char* hide, const char* show) {
  if (!actionUI) return;
  actionUI->RemoveButton(hide);
  actionUI->ActiveButton(show, ActionFor(show));
}

void MediaControlInteraction::RemoveAllScreenButtons() {
  if (InCampus()) {
    if (ZurIduzScreenControllBtns* row = CampusRow()) row->RemoveAllButtons();
    return;
  }
  if (actionUI) actionUI->RemoveAllButtons();
}

void MediaControlInteraction::ReloadScreenUI(MediaScreenBase* screen) {
  // Buttons are built from mediaScreen, so a notice from a different screen must not trigger a
  // rebuild.
  if (screen != mediaScreen.get()) return;
  RemoveAllScreenButtons();
  Interaction(isInteraction);
}

Engine::Task<> MediaControlInteraction::ClearScreenContent() {
  // HasContent also proves mediaScreen non-null, so it must stay the first operand.
  if (!HasContent() || !mediaScreen->mediaData()) co_return;
  const std::int32_t asset = mediaScreen->mediaData()->assetSeqNo;
  co_await MediaAssetManager::Instance()->DeleteMediaAsset(asset, mediaScreen->GetSpaceState(), 0);
}

void MediaControlInteraction::OnClickReportButton() {
  if (!mediaScreen || !mediaScreen->mediaData()) return;
  auto* hall = UI::PlimoraUIManager::Instance().RequestGetUI<EventHallIndoorUI>(true);
  if (!hall) {
    Engine::Debug::LogWarning("MediaControlInteraction: this scene has no report panel");
    return;
  }
  hall->ShowvideoReportPanel(*mediaScreen->mediaData());
}

void MediaControlInteraction::OnClickFullScreenButton() {
  if (!mediaScreen) return;
  // The callback reads mediaScreen when it runs, not when the button is pressed, so the screen it
  // passes matches the one ReloadScreenUI compares against.
  mediaScreen->FullScreenMode([self = Engine::Ref<MediaControlInteraction>(this)] {
    if (self) self->ReloadScreenUI(self->mediaScreen.get());
  });
}

void MediaControlInteraction::Play() { SetPlaying(true); }
void MediaControlInteraction::Pause() { SetPlaying(false); }

// Changes the button, then the local screen, then the guests. The campus skips the swap because
// its single toggle already shows the new state. Without media data there is no asset number to
// send, so the change stays local.
void MediaControlInteraction::SetPlaying(bool play) {
  if (!mediaScreen) return;
  if (!InCampus()) SwapButtons(play ? kPlay : kPause, play ? kPause : kPlay);
  play ? mediaScreen->PlayVideo() : mediaScreen->PauseVideo();
  const auto& media = mediaScreen->mediaData();
  if (media && MediaControlIsHost())
    if (SessionGuestManager* guests = MediaControlGuests())
      guests->VideoTogglePlayRpc(media->assetSeqNo, play, media->assetVersionNo);
}

void MediaControlInteraction::PlayPauseToggle(bool on) { on ? Play() : Pause(); }

void MediaControlInteraction::Mute() {
  if (!mediaScreen) return;
  if (OffersSound() && !InCampus()) SwapButtons(kSoundOn, kSoundOff);
  mediaScreen->MuteToggle(true);
}

// Leaves both screen and button as they are when nobody is interacting or the volume setting is 0.
// Without a sound manager the volume test is skipped.
void MediaControlInteraction::PlaySound() {
  SoundManager* sound = SoundManager::GetInstance();
  if (!mediaScreen || !isInteraction || (sound && sound->SettingVol() == 0)) return;
  if (OffersSound() && !InCampus()) SwapButtons(kSoundOff, kSoundOn);
  mediaScreen->MuteToggle(false);
}

void MediaControlInteraction::MuteToggle(bool on) { on ? Mute() : PlaySound(); }
// Follows the global sound setting. Muting reaches the screen even without an interaction, whereas
// unmuting goes through the conditions in PlaySound.
void MediaControlInteraction::CheckSound(bool isMute) { MuteToggle(isMute); }

// Dereferences mediaScreen unchecked, so callers must test it first, as both page handlers do.
void MediaControlInteraction::SendPage(int page) {
  const auto& media = mediaScreen->mediaData();
  if (media && MediaControlIsHost())
    if (SessionGuestManager* guests = MediaControlGuests())
      guests->PDFPageUpdateRpc(media->assetSeqNo, page, media->assetVersionNo);
}

void MediaControlInteraction::OnClickNextPageButton() {
  // The screen moves first and returns the page it is on; guests get that resulting page rather
  // than a step, so they do not have to count along.
  if (mediaScreen) SendPage(mediaScreen->MoveToPDFNextPage());
}

void MediaControlInteraction::OnClickPrevPageButton() {
  if (mediaScreen) SendPage(mediaScreen->MoveToPDFPrevPage());
}

// Fills uploadCode on every path. The size is judged before the connection, so an oversized file
// is reported as such even when offline.
bool MediaControlInteraction::CanUploadAsset(const std::filesystem::path& path, std::string& uploadCode,
                                             bool isImageFile) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  // On failure file_size returns the largest uintmax_t, which would read as a huge file, so an
  // error counts as 0 instead. Otherwise bytes become binary megabytes: 10,485,760 bytes give
  // exactly 10.0. A file exactly at the limit passes, as the test below is strictly greater.
  const double megabytes = error ? 0.0 : static_cast<double>(bytes) / 1024.0 / 1024.0;
  if (megabytes > kMaxUploadMegabytes) {
    uploadCode = isImageFile ? UPLOAD_CODE_IMAGE_TOO_BIG : UPLOAD_CODE_FILE_TOO_BIG;
    return false;
  }
  SessionManager* sessions = SessionManager::GetInstance();
  // The connection matters only while a session is running. Within one, a missing runner counts as
  // no connection and refuses the upload.
  if (sessions && !sessions->IsShutdown()) {
    SessionRunner* runner = sessions->SRunner();
    Engine::NetworkRunner* network = runner ? runner->Runner() : nullptr;
    const Engine::ConnectionType type = network ? network->CurrentConnectionType() : Engine::ConnectionType::None;
    Engine::Debug::Trace(std::string("MediaControlInteraction: connection ") + Engine::ToString(type));
    if (type == Engine::ConnectionType::None) {
      uploadCode = UPLOAD_CODE_NO_CONNECTION;
      return false;
    }
  }
  uploadCode = UPLOAD_CODE_OK;
  return true;
}

// Meant for codes from a refused check: UPLOAD_CODE_OK has no branch and would show the
// unknown-error message.
void MediaControlInteraction::HandleFileUploadCode(const std::string& code) {
  if (code == UPLOAD_CODE_FILE_TOO_BIG)
    ShowMediaControlMessage(kFileTooBigMessage);
  else if (code == UPLOAD_CODE_IMAGE_TOO_BIG)
    ShowMediaControlMessage(kImageTooBigMessage);
  else if (code == UPLOAD_CODE_NO_CONNECTION)
    ShowMediaControlMessage(kNoConnectionMessage);
  else
    ShowMediaControlMessage(kUnknownErrorMessage);
}

void MediaControlInteraction::OnClickYoutubeUploadButton() {
  auto* popup = dynamic_cast<PlimoraUIWriteYoutubeURLPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraUIWriteYoutubeURLPopup::kPopupName));
  if (!popup) return;
  popup->onClickConfirmButtonEvent.Add([self = Engine::Ref<MediaControlInteraction>(this)](const std::string& url) {
    if (self) self->UploadYoutubeUrl(url);
  });
  popup->Show();
}

void MediaControlInteraction::UploadYoutubeUrl(const std::string& url) {
  Engine::Result<Engine::Url> parsed = Engine::Url::Parse(url);
  // Order matters: the parsed address may be read only after ok() holds. Links with a user part
  // before the host are refused along with other schemes. What gets uploaded is the text as
  // entered, not a rebuilt address.
  if (!parsed.ok() || parsed->scheme() != "https" || parsed->hasUserInfo()) {
    Engine::Debug::LogWarning("MediaControlInteraction: refused a link that is no https address");
    ShowMediaControlMessage(kHttpsOnlyMessage);
    return;
  }
  Upload(Engine::Ref<MediaControlInteraction>(this), AssetTypeCode::URL, url).Forget();
}

void MediaControlInteraction::OnClickPDFUploadButton() {
  if (Engine::FilePicker::IsFilePickerBusy()) return;
  StartCoroutine(GetPDFFromNative());
}

void MediaControlInteraction::OnClickMediaUploadButton() { StartCoroutine(GetMediaFromGallery()); }

Engine::Routine MediaControlInteraction::GetPDFFromNative() {
  // Shared between this routine and the picker callback, so both values stay alive whichever of
  // the two finishes last.
  auto picking = std::make_shared<bool>(true);
  auto picked = std::make_shared<std::string>();
  const bool opened = Engine::FilePicker::PickFile(
      [picking, picked](std::string path) {
        *picking = false;
        // An empty path stands for a cancelled pick; it still clears the picking flag, so the
        // routine wakes up and ends without an upload.
        if (path.empty())
          Engine::Debug::Trace("Operation cancelled");
        else
          Engine::Debug::Trace("Picked file: " + path);
        *picked = std::move(path);
      },
      {"pdf"});
  // If the picker did not open, leave before the loop, which ends only once the callback has run.
  if (!opened) co_return;
  while (*picking) co_await Engine::WaitForSeconds(0.5);
  co_await Engine::WaitForSeconds(1);
  if (picked->empty()) co_return;
  std::string code;
  if (!CanUploadAsset(*picked, code, false)) {
    HandleFileUploadCode(code);
    co_return;
  }
  Upload(Engine::Ref<MediaControlInteraction>(this), AssetTypeCode::PDF, *picked).Forget();
}

Engine::Routine MediaControlInteraction::GetMediaFromGallery() {
  auto picking = std::make_shared<bool>(true);
  auto picked = std::make_shared<std::string>();
  if (!Engine::Gallery::CanSelectMultipleMediaTypes()) co_return;
  // Videos are offered in the gallery only when _canUploadVideo is set; images always are.
  const Engine::MediaType kinds =
      _canUploadVideo ? Engine::MediaType::Image | Engine::MediaType::Video : Engine::MediaType::Image;
  const bool opened = Engine::Gallery::GetMixedMediaFromGallery(
      [picking, picked](std::string path) {
        *picking = false;
        // Logged before the move, after which the content of path is unspecified.
        Engine::Debug::Trace("Media path: " + path);
        *picked = std::move(path);
      },
      kinds, "");
  if (!opened) co_return;
  while (*picking) co_await Engine::WaitForSeconds(0.5);
  co_await Engine::WaitForSeconds(1);
  if (!picked->empty()) UploadPicked(*picked);
}

// The media kind is found first because it picks the message for an oversized file. Kinds other
// than image and video end here without an upload.
void MediaControlInteraction::UploadPicked(const std::string& path) {
  const Engine::MediaType kind = Engine::Gallery::GetMediaTypeOfFile(path);
  std::string code;
  if (!CanUploadAsset(path, code, kind == Engine::MediaType::Image)) {
    HandleFileUploadCode(code);
    return;
  }
  if (kind == Engine::MediaType::Image) {
    Upload(Engine::Ref<MediaControlInteraction>(this), AssetTypeCode::Image, path).Forget();
  } else if (kind == Engine::MediaType::Video) {
    // Asked after the size and connection checks, so their messages take precedence over the one
    // about a running upload.
    if (Network::NetworkManager::IsRequesting()) {
      ShowMediaControlMessage(kUploadingMessage);
      return;
    }
    Upload(Engine::Ref<MediaControlInteraction>(this), AssetTypeCode::Video, path).Forget();
  }
}

// Callers start this with Forget and do not wait. Self and path are taken by value so that they
// live in the coroutine frame after the caller's own string is gone.
Engine::Task<> MediaControlInteraction::Upload(Engine::Ref<MediaControlInteraction> self, AssetTypeCode kind,
                                               std::string path) {
  if (!self || !mediaScreen) co_return;
  // Everything needed later is copied into locals before the first co_await; after it no member is
  // read, so a changed mediaScreen cannot send the result to another screen.
  const Engine::Ref<MediaScreenBase> screen = mediaScreen;
  const SpaceState space = screen->GetSpaceState();
  const std::int32_t screenNo = screen->ScreenNo();
  const bool publicScreen = PublicScreen();
  MediaAssetManager* media = MediaAssetManager::Instance();
  std::optional<Network::MediaData> made;
  // File uploads blank the screen up front. A URL leaves the current media in place until the
  // server call is done, so it also needs no restoring when that call yields nothing.
  if (kind != AssetTypeCode::URL) {
    screen->ClearScreen();
    screen->StopVideo();
  }
  switch (kind) {
    case AssetTypeCode::Image:
      made = co_await media->UpdateImageToServer(std::move(path), space, screenNo, publicScreen);
      break;
    case AssetTypeCode::Video:
      // Must follow ClearScreen above, so that the loading image is put on an already cleared
      // screen.
      screen->ShowVideoLoadingImage();
      made = co_await media->UpdateVideoToServer(std::move(path), space, screenNo, publicScreen);
      break;
    case AssetTypeCode::PDF:
      made = co_await media->UpdatePDFToServer(std::move(path), space, screenNo, publicScreen);
      break;
    default:
      made = co_await media->UpdateYotubeToServer(std::move(path), space, screenNo, publicScreen);
      break;
  }
  // The screen was cleared for the new media: without it, it shows its old media again.
  if (!made && screen && kind != AssetTypeCode::URL) screen->LoadAssetData();
}

}  // namespace Plimora
