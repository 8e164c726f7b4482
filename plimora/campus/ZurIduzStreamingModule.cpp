/*
 * Plays a TV stream on a screen in the world, louder the nearer the player stands. Awake and the
 * two streaming pushes request the TV list; each usable answer is compared with what was last
 * started, and only a difference starts or stops playback. While media is loaded, Update sets the
 * volume by distance and signals when the player comes into or leaves hearing range. Full screen
 * suspends that until it ends. Living modules are kept in a shared list, through which a push
 * reaches them.
 */
#include "plimora/campus/ZurIduzStreamingModule.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/core/Client.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/FCMCode.h"
#include "plimora/core/SoundManager.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

// The list does not own its modules: Awake adds a pointer and OnDestroy must erase it, or a push
// would call a destroyed module. The local static is built on first use, whatever the start-up
// order.
std::vector<ZurIduzStreamingModule*>& Modules() {
  static std::vector<ZurIduzStreamingModule*> modules;
  return modules;
}

bool IsLoopbackHttp(const std::string& url) {
  // Each prefix ends in a colon or slash, so a longer host name that merely begins with localhost
  // does not match.
  for (const char* host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (url.starts_with(host)) return true;
  return false;
}

void ShowFullScreenBtn(ZurIduzStreamingModule* module) {
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->ShowStreamingFullScreenBtn(module);
}

void HideFullScreenBtn() {
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->HideStreamingFullScreenBtn();
}

}  // namespace

const std::vector<ZurIduzStreamingModule*>& ZurIduzStreamingModule::ActiveObjList() { return Modules(); }

void ZurIduzStreamingModule::BuildTemplate(Engine::GameObject& root) {
  TownPlaceBlueprints::Box("Frame", root.transform(), {3.6f, 2.2f, 0.1f}, {0, 0.9f, 0.06f},
                           Engine::Color(0.1f, 0.1f, 0.12f));
  Engine::GameObject* surface = Engine::GameObject::Create(kSurfaceName, root.transform());
  surface->transform()->SetLocalPosition({0, 2, 0});
  // 3.2 by 1.8 is a 16:9 picture.
  surface->transform()->SetLocalScale({3.2f, 1.8f, 1});
  surface->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  auto* renderer = surface->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterials({std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture"))});
  // The surface stays hidden until PlayStreaming shows it.
  surface->SetActive(false);
  auto* player = root.AddComponent<Engine::MediaPlayer>();
  auto* apply = root.AddComponent<Engine::ApplyToMesh>();
  apply->SetPlayer(player);
  apply->SetMeshRenderer(renderer);
  auto* module = root.AddComponent<ZurIduzStreamingModule>();
  module->_streamingScreen = surface;
  module->streamingPlayer = player;
  module->_streamingApplyToMesh = apply;
  module->_is3DVol = true;
}

// Start and finish lead to the same request. The push's own data and time are ignored, and the
// fetched list decides what each module does.
void ZurIduzStreamingModule::RegisterPushes() {
  for (std::string_view code : {FCMCode::StartNQStreaming, FCMCode::FinishNQStreaming})
    CloudServicesManager::AddFeaturePushAction(
        std::string(code), [](const CloudServicesManager::MessageData&, CloudServicesManager::Clock::time_point) {
          // A module may leave the list while the others ask.
          for (ZurIduzStreamingModule* module : std::vector(ActiveObjList())) module->AssignStreamingInfo();
        });
}

bool ZurIduzStreamingModule::IsAcceptedStreamAddress(const std::string& url) {
  // The https prefix is 8 characters long, so the size test asks for at least one character after
  // it. Plain http passes for loopback hosts only.
  return (url.starts_with("https://") && url.size() > 8) || IsLoopbackHttp(url);
}

// A copy is a screen of its own: it is not yet streaming.
ZurIduzStreamingModule::ZurIduzStreamingModule(const ZurIduzStreamingModule& other)
    : Engine::Behaviour(other),
      _streamingScreen(other._streamingScreen),
      streamingPlayer(other.streamingPlayer),
      _streamingApplyToMesh(other._streamingApplyToMesh),
      OnPlayStreaming(other.OnPlayStreaming),
      OnStopStreaming(other.OnStopStreaming),
      OnPlayerIntoRange(other.OnPlayerIntoRange),
      OnPlayerOutRange(other.OnPlayerOutRange),
      _is3DVol(other._is3DVol),
      _3DVolRange(other._3DVolRange) {}

// Only the first entry of the list is looked at, here and for the address.
bool ZurIduzStreamingModule::IsStreaming() const {
  return !_streamingInfo.plimoraTv.empty() && _streamingInfo.plimoraTv.front().tvStreamingOnYn == "Y";
}

std::string ZurIduzStreamingModule::NQStreamingUrl() const {
  return _streamingInfo.plimoraTv.empty() ? std::string() : _streamingInfo.plimoraTv.front().tvStreamingUrlPath;
}

void ZurIduzStreamingModule::Awake() {
  AssignStreamingInfo();
  if (Engine::MediaPlayer* player = streamingPlayer.get()) {
    // The volume the player has now becomes the full volume that DistanceVolume scales down.
    _maxVol = player->audioVolume();
    // streamingPlayer is public and can be replaced later; this second reference lets OnDestroy
    // remove the handler from the player it was added to.
    _listenedPlayer = streamingPlayer;
    _playerEvents = player->events.Add([self = Engine::Ref<ZurIduzStreamingModule>(this)](
                                           Engine::MediaPlayer* from, Engine::MediaPlayerEvent e, Engine::MediaErrorCode code) {
      if (self) self->OnPlayerEvent(from, e, code);
    });
  }
  Modules().push_back(this);
}

void ZurIduzStreamingModule::OnDestroy() {
  if (Engine::MediaPlayer* player = _listenedPlayer.get()) player->events.Remove(_playerEvents);
  std::erase(Modules(), this);
}

void ZurIduzStreamingModule::OnPlayerEvent(Engine::MediaPlayer* player, Engine::MediaPlayerEvent e,
                                           Engine::MediaErrorCode code) {
  // Only a failed load of the current player stops the stream; other events and errors are
  // ignored.
  if (player != streamingPlayer.get() || e != Engine::MediaPlayerEvent::Error || code != Engine::MediaErrorCode::LoadFailed)
    return;
  // The next TV list that finds the stream on starts it again.
  OnOffStreaming();
}

void ZurIduzStreamingModule::AssignStreamingInfo() {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  if (!network) return;
  // A failed request leaves the stream as it is.
  network->GetPlimoraTvList(
      [self = Engine::Ref<ZurIduzStreamingModule>(this)](const Network::StreamingListResult& result) {
        if (self) self->GetNQStreaming(result);
      },
      nullptr);
}

bool ZurIduzStreamingModule::ChangedSinceLast() const {
  // While started, a stream that went off or moved to another address is a change; the same
  // address again is not, so playback is not restarted. StopStreaming clears the address, so after
  // a start that was refused or failed at once the same address differs from it and is tried
  // again.
  if (_lastSteamingState) return !IsStreaming() || NQStreamingUrl() != _currentSteamingUrl;
  return IsStreaming();
}

void ZurIduzStreamingModule::GetNQStreaming(const Network::StreamingListResult& result) {
  // An empty list is not read as "off": the held info and the playback stay as they are.
  if (result.plimoraTvCount == 0 || result.plimoraTv.empty()) return;
  _streamingInfo = result;
  if (!ChangedSinceLast()) return;
  if (IsStreaming())
    OnStartStreaming();
  else
    OnOffStreaming();
}

void ZurIduzStreamingModule::OnStartStreaming() {
  PlayStreaming(NQStreamingUrl());
  _lastSteamingState = true;
}

void ZurIduzStreamingModule::OnOffStreaming() {
  StopStreaming();
  _lastSteamingState = false;
}

void ZurIduzStreamingModule::PlayStreaming(const std::string& url) {
  if (!IsAcceptedStreamAddress(url) || !streamingPlayer) {
    // A full stop, so that a stream running from an earlier address does not play on.
    StopStreaming();
    return;
  }
  if (_streamingScreen) _streamingScreen->SetActive(true);
  // Set before the open, because a failure during it clears the address again, and the comparison
  // after the open relies on that.
  _currentSteamingUrl = url;
  // The volume is set before the media opens, so a distant player hears nothing at the start. A
  // player already in range is announced here, since ApplyDistanceVolume would find the volume
  // above 0 and see no crossing.
  if (_is3DVol) {
    const float volume = DistanceVolume();
    streamingPlayer->SetAudioVolume(volume);
    if (volume > 0) {
      OnPlayerIntoRange.Invoke();
      ShowFullScreenBtn(this);
    }
  }
  // A load that fails at once stops the stream from inside the open.
  if (streamingPlayer->OpenMedia(Engine::MediaPathType::AbsolutePathOrURL, url, true) && _currentSteamingUrl == url)
    OnPlayStreaming.Invoke();
}

void ZurIduzStreamingModule::StopStreaming() {
  if (_streamingScreen) _streamingScreen->SetActive(false);
  if (streamingPlayer) {
    streamingPlayer->Stop();
    streamingPlayer->CloseMedia();
  }
  _currentSteamingUrl.clear();
  OnStopStreaming.Invoke();
  // Raised at each stop, even if the player was out of range already, so listeners must bear
  // repeats.
  OnPlayerOutRange.Invoke();
  HideFullScreenBtn();
}

void ZurIduzStreamingModule::SetMaxVol(float value) {
  _maxVol = value;
  // With distance volume on, the new maximum takes effect at the next Update that applies it.
  if (!_is3DVol && streamingPlayer) streamingPlayer->SetAudioVolume(value);
}

// The volume falls in a straight line to 0 at the edge of the range: with a range of 10 and a
// maximum of 0.8, a distance of 2.5 gives 0.75 * 0.8 = 0.6, and 10 or more gives 0. Without a
// player the result is 0, as it is for a range of 0 or less, which also avoids a division by zero.
float ZurIduzStreamingModule::DistanceVolume() const {
  Client* client = Client::GetInstance();
  const Player* player = client ? client->Player() : nullptr;
  if (!player || _3DVolRange <= 0) return 0;
  const float distance = Engine::Vector3::Distance(transform()->position(), player->transform()->position());
  return Engine::Mathf::Clamp01((_3DVolRange - distance) / _3DVolRange) * _maxVol;
}

void ZurIduzStreamingModule::Update() {
  if (!_is3DVol || _isFullScreen || !streamingPlayer || !streamingPlayer->hasMedia()) return;
  ApplyDistanceVolume();
}

void ZurIduzStreamingModule::ApplyDistanceVolume() {
  // The player's own volume serves as the memory of the last frame, so each crossing is signalled
  // once: 0 to 0.2 enters, 0.2 to 0.3 says nothing, 0.3 to 0 leaves.
  const float before = streamingPlayer->audioVolume();
  const float volume = DistanceVolume();
  streamingPlayer->SetAudioVolume(volume);
  if (before <= 0 && volume > 0) {
    OnPlayerIntoRange.Invoke();
    ShowFullScreenBtn(this);
  } else if (before > 0 && volume <= 0) {
    OnPlayerOutRange.Invoke();
    HideFullScreenBtn();
  }
}

void ZurIduzStreamingModule::OnClickFullScreenBtn() {
  Client* client = Client::GetInstance();
  MediaViewUI* viewer = client ? client->FullScreenMediaView() : nullptr;
  // Leaving before the music is paused matters: without a viewer nothing would follow to resume
  // it.
  if (!viewer) return;
  if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseAllBGM();
  Engine::Renderer* surface = _streamingApplyToMesh ? _streamingApplyToMesh->meshRenderer() : nullptr;
  viewer->ShowStreamingView(this, surface ? surface->material() : nullptr);
}

void ZurIduzStreamingModule::OnStartFullScreen() {
  _isFullScreen = true;
  // Kept for OnFinishFullScreen, as the volume may be changed while full screen lasts.
  if (streamingPlayer) _beforeFullScreenVol = streamingPlayer->audioVolume();
}

void ZurIduzStreamingModule::OnFinishFullScreen() {
  // The next Update compares against this restored volume, so a crossing is judged from the state
  // before full screen.
  if (streamingPlayer) streamingPlayer->SetAudioVolume(_beforeFullScreenVol);
  _beforeFullScreenVol = 0;
  _isFullScreen = false;
  if (SoundManager* sound = SoundManager::GetInstance()) sound->ResumeAllBGM();
}

}  // namespace Plimora
