// The generation flow: check, upload, download, template, editor. The upload and download run to
// their end whatever the user does; a cancel is looked at after each of them.
#include "plimora/avatar/VideoToMiboAction.h"

#include <algorithm>
#include <cctype>

#include "engine/async/TaskErrors.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/SafePath.h"
#include "plimora/avatar/GalleryVideoPicker.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/WebRequestException.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// The fallback for a web request failure whose answer holds no readable envelope.
constexpr const char* kBusy = "현재 사용량이 많아 서버 접근이 어렵습니다.\n잠시 후 다시 시도해주세요.";
constexpr const char* kDownloadFailed = "애니메이션 파일을 다운로드에 실패했습니다.";

void Popup(const std::string& content) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(content)) popup->Show();
}

// Lets "a.MOV" pass as ".mov". The cast to unsigned char is needed because tolower is undefined
// for negative values, which the bytes of a non-ASCII name can have. A bare "mp4" has no extension
// and gives an empty string.
std::string LowerExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

// The generating screen is built active and hidden last, so the page starts on the picking screen.
void VideoToMiboAction::BuildTemplate(Engine::GameObject& root) {
  auto* page = root.AddComponent<VideoToMiboAction>();
  Engine::RectTransform* pick = UI::UIBuild::StretchChild("PickVideo", root.transform());
  Engine::RectTransform* generating = UI::UIBuild::StretchChild("GeneratingMiboAction", root.transform());
  page->pickVideoUI = pick->gameObject();
  page->generatingMiboActionUI = generating->gameObject();
  page->backButton = UI::UIBuild::MakeButton("BackButton", pick, "", {96, 96}, {-400, 800});
  page->createPhotoButton = UI::UIBuild::MakeButton("CreateButton", pick, "동영상 선택", {480, 120}, {0, -700});
  page->generatingBackButton = UI::UIBuild::MakeButton("BackButton", generating, "", {96, 96}, {-400, 800});
  page->generatingCancelButton = UI::UIBuild::MakeButton("CancelButton", generating, "취소", {480, 120}, {0, -700});
  generating->gameObject()->SetActive(false);
}

void VideoToMiboAction::Start() {
  MiboPhotoCreatorUI::Start();
  if (createPhotoButton) createPhotoButton->SetInteractable(true);
}

// Both callbacks are ignored, since the flow opens the editor itself. The listeners are cleared
// first because Show may run many times, and a tap would otherwise open the picker once for every
// call.
void VideoToMiboAction::Show(OnCreate, OnClick) {
  gameObject()->SetActive(true);
  ShowScreen(Screens::PickVideo);
  createPhotoButton->onClick.RemoveAllListeners();
  createPhotoButton->onClick.AddListener([this] {
    // The page may be destroyed while the picker is open; the Ref lets the callback notice that,
    // where a bare pointer could not.
    Engine::Ref<VideoToMiboAction> self(this);
    GalleryVideoPicker::Instance()->PickVideo([self](Engine::VideoPlayer* player) {
      if (self) self->OnVideoClipPicked(player);
    });
  });
  for (Engine::Button* button : {generatingBackButton.get(), generatingCancelButton.get()}) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { CancelGeneratingMiboAction(); });
  }
}

void VideoToMiboAction::ShowScreen(Screens screen) {
  pickVideoUI->SetActive(screen == Screens::PickVideo);
  generatingMiboActionUI->SetActive(screen == Screens::GeneratingMiboAction);
}

// The picking screen returns at once, although the flow may still be waiting for an upload or
// download. Generate holds its own token, so it still sees the cancel after the source is dropped
// here.
void VideoToMiboAction::CancelGeneratingMiboAction() {
  if (cancellationTokenSource) cancellationTokenSource->Cancel();
  cancellationTokenSource.reset();
  ShowScreen(Screens::PickVideo);
}

bool VideoToMiboAction::CheckVideoClip(Engine::VideoPlayer* player) {
  VideoFacts video;
  video.path = player->url();
  std::error_code error;
  video.size = std::filesystem::file_size(video.path, error);
  // An unreadable size becomes the largest value, so the file fails the size limit instead of
  // passing as an empty one.
  if (error) video.size = std::uintmax_t(-1);
  video.height = player->height();
  video.duration = player->length();
  return CheckVideoClip(video);
}

// The limits form one chain, so a video with several faults reports the first: extension, size,
// height, then length. The bounds for size and height are inclusive, so 30,000,000 bytes and 1080
// lines pass; a length of exactly 11 seconds does not.
bool VideoToMiboAction::CheckVideoClip(const VideoFacts& video) {
  const std::string extension = LowerExtension(video.path);
  const char* fault = nullptr;
  if (extension != ".mp4" && extension != ".mov") {
    fault = "비디오 확장자가 mp4, mov가 아닙니다.";
  } else if (video.size > kMaxFileBytes) {
    fault = "비디오 용량이 30MB를 초과했습니다.";
  } else if (video.height < kMinHeight || video.height > kMaxHeight) {
    fault = "비디오 해상도가 360p ~ 1080p가 아닙니다.";
  } else if (!(video.duration < kMaxSeconds)) {
    // Written as a negation so that a NaN duration fails too.
    fault = "비디오 길이가 11초를 초과했습니다.";
  }
  if (fault) Engine::Debug::LogWarning(fault);
  return fault == nullptr;
}

Engine::Task<std::optional<std::filesystem::path>> VideoToMiboAction::DownloadBVHFile(std::string bvhUrl) {
  Engine::Debug::Log("Bvh URL : " + bvhUrl);
  // "files/motion.bvh" gives "motion.bvh"; an address with no slash is taken whole, as npos + 1
  // wraps to 0.
  const std::string name = bvhUrl.substr(bvhUrl.find_last_of('/') + 1);
  // The name comes from the server: it must stay a plain file name in the data folder.
  Engine::Result<std::filesystem::path> savePath =
      Engine::SafePath::JoinName(Engine::Application::persistentDataPath(), name);
  if (!savePath) {
    Engine::Debug::LogError("BVH FileDownload : " + savePath.status().ToString());
    // A refused name and a failed download both come back as nullopt, which Generate turns into
    // the same popup.
    co_return std::nullopt;
  }
  const bool downloaded = co_await Network::MiboNetworkManager::Instance().RequestFile(bvhUrl, *savePath);
  Engine::Debug::Log("BVH FileDownload (" + std::string(downloaded ? "True" : "False") + ") : " + savePath->string());
  if (!downloaded) co_return std::nullopt;
  co_return *savePath;
}

void VideoToMiboAction::OnVideoClipPicked(Engine::VideoPlayer* player) {
  Engine::Debug::Log("Video Length : " + std::to_string(player->length()));
  Engine::Debug::Log("Video URL : " + player->url());
  if (!CheckVideoClip(player)) {
    Popup(kUnusableVideo);
    return;
  }
  // Made afresh for each generation, as a cancelled source cannot be used again. It must exist
  // before the token is taken for Generate.
  cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
  ShowScreen(Screens::GeneratingMiboAction);
  // The address is copied into the coroutine, so the flow does not need the player after this
  // call. Nobody awaits the task: Generate catches its own failures and hands them to ShowFailure.
  Generate(player->url(), cancellationTokenSource->Token()).Forget();
}

Engine::Task<> VideoToMiboAction::Generate(std::string videoPath, Engine::CancellationToken token) {
  Engine::Ref<VideoToMiboAction> self(this);
  try {
    auto& client = Network::MiboNetworkManager::Instance();
    // Passes request errors on as exceptions, so that they reach the catch below and ShowFailure
    // can choose the popup by type.
    Network::OnErrorWithException rethrow = [](std::exception_ptr error) { std::rethrow_exception(error); };
    std::optional<Network::MiboMotionData> motion = co_await client.GenerateMiboMotion(videoPath, rethrow);
    token.ThrowIfCancellationRequested();
    if (!motion) co_return;
    std::optional<std::filesystem::path> path = co_await DownloadBVHFile(motion->resultUrl.value_or(""));
    // Looked at before the path, so a download that failed after a cancel ends quietly as a cancel
    // and not with a popup.
    token.ThrowIfCancellationRequested();
    if (!path) throw std::runtime_error(kDownloadFailed);
    // Page 1 with one item per page: only the first motion template is wanted.
    std::optional<std::vector<Network::MiboPhotoTemplate>> templates =
        co_await client.GetGlimmetTemplateListByPage(Network::GlimmetRequestTypeCode::MiboMotion, 1, 1);
    if (!templates || templates->empty()) {
      Engine::Debug::LogWarning("GetGlimmetTemplateListByPage: no motion template");
      co_return;
    }
    const bool created =
        co_await MiboPhotoDataManager::Instance().CreateMiboPhoto(templates->front().glimmetTemplateSeqNoInt());
    // The page may have been destroyed during the awaits, so self is tested before gameObject() is
    // touched.
    if (!created || !self) co_return;
    MiboPhotoUI* studio = gameObject()->GetComponentInParent<MiboPhotoUI>(true);
    gameObject()->SetActive(false);
    if (studio) studio->ActiveEditUIWithMiboMotion(path->string());
  } catch (...) {
    ShowFailure(std::current_exception());
  }
}

// Rethrows to sort the error by type, so the specific handlers must stand before the one for
// std::exception. A cancel is only logged, as the user is already back on the picking screen.
// Other errors show their own text, such as kDownloadFailed thrown by Generate. No case changes
// the screen.
void VideoToMiboAction::ShowFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Engine::OperationCanceledException&) {
    Engine::Debug::Log("미보모션 생성 취소!!");
  } catch (const Network::WebRequestException&) {
    std::optional<Network::PlimoraDataBase<>> envelope;
    // A 503 with an envelope shows the server's message; a 502 with an HTML page cannot be parsed
    // and shows kBusy.
    Popup(Network::MiboNetworkManager::TryParseException(error, envelope) && envelope ? envelope->message : kBusy);
  } catch (const std::exception& e) {
    Popup(e.what());
  }
}

}  // namespace Plimora
