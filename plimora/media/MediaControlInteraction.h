// MediaControlInteraction: the controls of one in-world media screen. While the player stands at the
// screen its buttons sit on the overlay's action strip (in the office campus: on the campus's own
// screen-control row): report, full screen, play and pause, sound, pages, and the uploads of an album
// image or video, a document and a video-site link. The space's owner gets every button the screen
// offers, a visitor only report and full screen; in the campus everybody gets them all. Play, pause
// and pages follow on every guest's screen when the host presses them. Owned by its GameObject;
// main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/media/MediaScreenBase.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class ZurIduzScreenControllBtns;

class MediaControlInteraction : public InteractionBase {
 public:
  static constexpr const char* kReport = "Report";
  static constexpr const char* kFullScreen = "FullScreen";
  static constexpr const char* kPlay = "Play";
  static constexpr const char* kPause = "Pause";
  static constexpr const char* kSoundOn = "Sound_On";
  static constexpr const char* kSoundOff = "Sound_Off";
  static constexpr const char* kPrevPage = "Arrow_L";
  static constexpr const char* kNextPage = "Arrow_R";
  static constexpr const char* kYoutube = "Youtube";
  static constexpr const char* kDocument = "Document";
  static constexpr const char* kAlbum = "Album";

  static constexpr const char* UPLOAD_CODE_OK = "UPLOAD_CODE_0000";
  static constexpr const char* UPLOAD_CODE_FILE_TOO_BIG = "UPLOAD_CODE_0001";
  static constexpr const char* UPLOAD_CODE_IMAGE_TOO_BIG = "UPLOAD_CODE_0002";
  static constexpr const char* UPLOAD_CODE_NO_CONNECTION = "UPLOAD_CODE_0003";
  static constexpr double kMaxUploadMegabytes = 50;
  static constexpr const char* kFileTooBigMessage = "50MB 이하의 파일만 업로드할 수 있습니다.";
  static constexpr const char* kImageTooBigMessage = "50MB 이하의 이미지만 업로드할 수 있습니다.";
  static constexpr const char* kNoConnectionMessage = "파일 업로드에 실패 하였습니다.\n 다시 시도 해주세요.";
  static constexpr const char* kUnknownErrorMessage = "알 수 없는 에러가 발생하였습니다.";
  static constexpr const char* kUploadingMessage = "업로드 중입니다.";
  // Every visitor's screen plays a link: only an https address is taken.
  static constexpr const char* kHttpsOnlyMessage = "https 주소만 올릴 수 있습니다.";

  // Set per screen in the scene.
  bool showReportButton = true;
  bool showFullScreenButton = true;
  bool showPlayButton = true;
  bool showSoundButton = true;
  bool showAlbumUploadButton = true;
  bool showPDFUploadButton = true;
  bool showYoutubeUploadButton = true;
  bool _canUploadVideo = true;
  Engine::Ref<MediaScreenBase> mediaScreen;

  MediaControlInteraction() = default;
  MediaControlInteraction(const MediaControlInteraction& other);

  void Awake() override;
  void OnDestroy() override;

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  // The campus meeting room and town hall: binds the campus row to this screen.
  void StartInteraction();
  virtual void Interaction(bool show);
  bool IsInteraction() const { return isInteraction; }
  void SetIsInteraction(bool at) { isInteraction = at; }
  void ReloadScreenUI(MediaScreenBase* screen);
  // Deletes the screen's media on the backend; the campus rooms call it when the last one leaves.
  Engine::Task<> ClearScreenContent();

  virtual void OnClickReportButton();
  virtual void OnClickFullScreenButton();
  void Play();
  void Pause();
  void PlayPauseToggle(bool on);
  void Mute();
  void PlaySound();
  void MuteToggle(bool on);
  void CheckSound(bool isMute);
  virtual void OnClickPrevPageButton();
  virtual void OnClickNextPageButton();
  virtual void OnClickYoutubeUploadButton();
  virtual void OnClickPDFUploadButton();
  virtual void OnClickMediaUploadButton();

  // The upload rule: files above 50 MB and uploads over a dropped session are refused.
  static bool CanUploadAsset(const std::filesystem::path& path, std::string& uploadCode, bool isImageFile);
  static void HandleFileUploadCode(const std::string& code);

 protected:
  UI::ActionUI* Strip() const { return actionUI.get(); }

 private:
  static bool InCampus();
  bool IsSpaceOwner() const;
  bool HasContent() const;
  bool PlaysVideo() const;
  // The sound pair is on the strip: only the owner's (or the campus's) video screen offers it.
  bool OffersSound() const;
  void BindCampusRow(ZurIduzScreenControllBtns& row, bool show);
  void ShowButton(const char* name, bool show);
  void ShowPair(const char* on, const char* off, bool show, bool firstApplies);
  void SwapButtons(const char* hide, const char* show);
  void RemoveAllScreenButtons();
  const UI::UIAction& ActionFor(const std::string& name);
  void SetPlaying(bool play);
  void SendPage(int page);
  bool PublicScreen() const { return InCampus(); }
  void UploadYoutubeUrl(const std::string& url);

  Engine::Routine GetMediaFromGallery();
  Engine::Routine GetPDFFromNative();
  void UploadPicked(const std::string& path);
  Engine::Task<> Upload(Engine::Ref<MediaControlInteraction> self, AssetTypeCode kind, std::string path);

  Engine::Ref<UI::ActionUI> actionUI;
  bool isInteraction = false;
  std::map<std::string, UI::UIAction, std::less<>> actions_;
  Engine::EventHandle contentChanged_ = 0;
  Engine::EventHandle soundSetting_ = 0;
  Engine::Ref<MediaScreenBase> listenedScreen_;
};

}  // namespace Plimora
