/*
 * Plays an exhibition video on a quad's material from a file in the data folder. Init stores the
 * record and passes its path to SetScreenVideo, which stops the running video, shows the loading
 * picture and hands a local or freshly downloaded file to StartSetScreen. That one deletes the
 * previous file, prepares the player and leaves PlayWhenPrepared to start it some frames later.
 * _playNo ties these together: a stop or a start raises it, and a waiting coroutine whose number
 * is no longer current gives up.
 */
#include "plimora/campus/ZurIduzNextwingScreen.h"

#include <charconv>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

std::shared_ptr<Engine::Texture2D> Flat(Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(1, 1);
  texture->SetPixel(0, 0, color);
  texture->Apply();
  return texture;
}

Engine::MeshRenderer* BuildSurface(Engine::GameObject& root) {
  Engine::GameObject* surface = Engine::GameObject::Create("Surface", root.transform());
  surface->transform()->SetLocalPosition({0, 1.9f, 0});
  surface->transform()->SetLocalScale({3.4f, 1.9f, 1});
  surface->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture"));
  material->SetMainTexture(Flat(Engine::Color(0.05f, 0.05f, 0.05f)));
  auto* renderer = surface->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterials({material});
  return renderer;
}

Engine::Button* BuildFullScreenButton(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  Engine::RectTransform* canvas = Build::Child("FullScreenCanvas", root.transform(), {300, 120});
  canvas->SetLocalPosition({2.4f, 0.7f, -0.3f});
  // Canvas units shrink by 0.005, so the 300 by 120 canvas measures 1.5 by 0.6 in the screen's
  // space.
  canvas->SetLocalScale({0.005f, 0.005f, 0.005f});
  canvas->gameObject()->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  canvas->gameObject()->AddComponent<Engine::GraphicRaycaster>();
  Engine::Button* button = Build::MakeButton("FullScreenBtn", canvas, "전체화면", {280, 110});
  button->gameObject()->SetActive(false);
  return button;
}

}  // namespace

void ZurIduzNextwingScreen::BuildTemplate(Engine::GameObject& root) {
  TownPlaceBlueprints::Box("Frame", root.transform(), {3.8f, 2.3f, 0.1f}, {0, 0.75f, 0.06f}, Engine::Color(0.12f, 0.12f, 0.14f));
  Engine::MeshRenderer* renderer = BuildSurface(root);
  auto* player = root.AddComponent<Engine::VideoPlayer>();
  // Nothing may start by itself: PlayWhenPrepared calls Play once the file is ready, and until
  // then the player stays out of the material's way.
  player->SetPlayOnAwake(false);
  player->SetLooping(true);
  player->SetRenderMode(Engine::VideoRenderMode::MaterialOverride);
  player->SetTargetMaterialRenderer(renderer);
  player->SetTargetMaterialProperty("_MainTex");
  player->SetEnabled(false);
  // The range is 4 deep around z -2.2, so it reaches from -4.2 to -0.2, on the side the surface is
  // seen from.
  TownPlaceBlueprints::Collider(root, {4, 2.5f, 4}, {0, 1.25f, -2.2f}, true);
  Engine::Button* button = BuildFullScreenButton(root);
  auto* screen = root.AddComponent<ZurIduzNextwingScreen>();
  screen->_renderer = renderer;
  screen->_videoPlayer = player;
  screen->_interactionBtn = button->gameObject();
  auto loading = Flat(Engine::Color(0.3f, 0.3f, 0.32f));
  screen->_videoLoadingSprite = Engine::Sprite::Create(loading, Engine::Rect(0, 0, 1, 1), {0.5f, 0.5f});
  button->onClick.AddPersistentListener([self = Engine::Ref<ZurIduzNextwingScreen>(screen)] {
    if (self) self->OnClickFullScreenBtn();
  });
}

// The copy constructor leaves _material out, so a copied screen has to take it from its renderer
// here. The player is then pointed at that same renderer, so that video and loading picture share
// one surface.
void ZurIduzNextwingScreen::Awake() {
  if (!_renderer) return;
  std::vector<std::shared_ptr<Engine::Material>> materials = _renderer->materials();
  if (!materials.empty()) _material = materials.back();
  if (_videoPlayer) {
    _videoPlayer->SetRenderMode(Engine::VideoRenderMode::MaterialOverride);
    _videoPlayer->SetTargetMaterialRenderer(_renderer.get());
  }
}

std::filesystem::path ZurIduzNextwingScreen::VideoPathOf(std::int32_t version) {
  return Engine::Application::persistentDataPath() /
         (kVideoFilePrefix + std::to_string(version) + kVideoExtension);
}

std::string ZurIduzNextwingScreen::GetLastNextwingVideoPath() {
  return Engine::PlayerPrefs::GetString(kVideoVersionKey);
}

void ZurIduzNextwingScreen::SetLastNextwingVideoVersionPath(const std::string& path) {
  Engine::PlayerPrefs::SetString(kVideoVersionKey, path);
}

// Accepts a path only if folder, extension, prefix and number all fit. "NextwingVideo_12.mp4"
// passes with version 12; "notes.mp4" fails on the prefix, and "NextwingVideo_.mp4" has no number.
bool ZurIduzNextwingScreen::IsShowroomVideo(const std::filesystem::path& path) {
  if (path.parent_path() != Engine::Application::persistentDataPath() || path.extension() != kVideoExtension)
    return false;
  const std::string stem = path.stem().string();
  const std::string_view prefix = kVideoFilePrefix;
  if (!stem.starts_with(prefix) || stem.size() == prefix.size()) return false;
  std::int32_t version = 0;
  const char* digits = stem.data() + prefix.size();
  const auto [end, error] = std::from_chars(digits, stem.data() + stem.size(), version);
  // The number must fill the rest of the stem: for "12a" parsing stops at the "a", short of the
  // end, and a value too big for 32 bits sets the error.
  return error == std::errc() && end == stem.data() + stem.size();
}

void ZurIduzNextwingScreen::Init(const Network::ExhibitionRoomDetail& info) {
  // Stored first, because SetScreenVideo takes the version from _info and not from its argument.
  _info = info;
  if (_loadVideo) SetScreenVideo(info.assetFilePath.value_or(""));
}

void ZurIduzNextwingScreen::SetScreenVideo(const std::string& path) {
  StopVideo();
  ShowVideoLoadingImage();
  const std::filesystem::path local = VideoPathOf(_info.assetVersionNo);
  std::error_code error;
  // The local file is looked up before the path is tested, so a kept version plays even with no
  // path or network manager. The error code overload returns false on a failed lookup where the
  // other one would throw.
  if (std::filesystem::is_regular_file(local, error)) {
    StartSetScreen(local);
    return;
  }
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  if (!network || path.empty()) return;
  // A failed download leaves the loading picture.
  network->DownloadFile(path, local.stem().string(),
                        [self = Engine::Ref<ZurIduzNextwingScreen>(this)](const std::filesystem::path& target) {
                          if (self) self->StartSetScreen(target);
                        },
                        kVideoExtension);
}

void ZurIduzNextwingScreen::StartSetScreen(const std::filesystem::path& videoPath) {
  const std::filesystem::path last = GetLastNextwingVideoPath();
  std::error_code error;
  // Comparing with the new path keeps a replayed version from deleting the very file it is about
  // to play. A failed delete is ignored and does not hold up the new video.
  if (!last.empty() && last != videoPath && IsShowroomVideo(last) && std::filesystem::is_regular_file(last, error))
    std::filesystem::remove(last, error);
  // Written after the old path was read and used above; the other way round, last would name the
  // new file and the old one would never be removed.
  SetLastNextwingVideoVersionPath(videoPath.string());
  if (!_videoPlayer) return;
  // Enabled before the wait begins, since PlayWhenPrepared gives up on a disabled player.
  _videoPlayer->SetEnabled(true);
  if (_renderer) _renderer->gameObject()->SetActive(true);
  _videoPlayer->SetUrl(videoPath.string());
  _videoPlayer->Prepare();
  PlayWhenPrepared(Engine::Ref<ZurIduzNextwingScreen>(this), videoPath.string(), ++_playNo).Forget();
}

Engine::Task<> ZurIduzNextwingScreen::PlayWhenPrepared(Engine::Ref<ZurIduzNextwingScreen> self, std::string path,
                                                       std::uint64_t play) {
  // A video that never prepares keeps the loading picture until the screen stops or plays another.
  auto live = [&] { return self && play == _playNo && _videoPlayer && _videoPlayer->enabled(); };
  while (live() && !_videoPlayer->isPrepared()) co_await Engine::NextFrame();
  // The loop also ends when the screen is gone, a newer play has begun or the player was switched
  // off, so the state is tested again before Play. self is tested first because the other checks
  // read members.
  if (!live()) co_return;
  _videoPlayer->Play();
  // Set only once playback has begun, so the full-screen button is not given a file that is still
  // being prepared.
  _currentPath = std::move(path);
}

void ZurIduzNextwingScreen::StopVideo() {
  // Raised before the early return, so a pending wait ends even if there is no enabled player to
  // stop.
  ++_playNo;
  if (!_videoPlayer || !_videoPlayer->enabled()) return;
  if (_videoPlayer->isPlaying()) _videoPlayer->Stop();
  _videoPlayer->SetEnabled(false);
}

void ZurIduzNextwingScreen::ShowVideoLoadingImage() {
  if (_videoLoadingSprite) SetTexture(_videoLoadingSprite->texture());
}

void ZurIduzNextwingScreen::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  if (_renderer) _renderer->gameObject()->SetActive(true);
  // An enabled player would put its own picture over the texture set here, so it is switched off.
  // StartSetScreen switches it on again for the next video.
  if (_loadVideo && _videoPlayer) _videoPlayer->SetEnabled(false);
  if (_material) _material->SetMainTexture(std::move(texture));
}

void ZurIduzNextwingScreen::OnClickFullScreenBtn() {
  Client* client = Client::GetInstance();
  MediaViewUI* viewer = client ? client->FullScreenMediaView() : nullptr;
  // The path is empty until a first video has started, and a click before that does nothing.
  if (viewer && !_currentPath.empty()) viewer->ShowMediaView(std::filesystem::path(_currentPath));
}

void ZurIduzNextwingScreen::OnStartInteraction() {
  if (_interactionBtn) _interactionBtn->SetActive(true);
}

void ZurIduzNextwingScreen::OnFinshInteraction() {
  if (_interactionBtn) _interactionBtn->SetActive(false);
}

}  // namespace Plimora
