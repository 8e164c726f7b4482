#include "plimora/campus/ZurIduzStreamingModule.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/FCMCode.h"
#include "plimora/core/SoundManager.h"

namespace Plimora {
namespace {

std::vector<ZurIduzStreamingModule*>& Modules() {
  static std::vector<ZurIduzStreamingModule*> modules;
  return modules;
}

bool IsLoopbackHttp(const std::string& url) {
  for (const char* host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (url.starts_with(host)) return true;
  return false;
}

}  // namespace

const std::vector<ZurIduzStreamingModule*>& ZurIduzStreamingModule::ActiveObjList() { return Modules(); }

void ZurIduzStreamingModule::RegisterPushes() {
  for (std::string_view code : {FCMCode::StartNQStreaming, FCMCode::FinishNQStreaming})
    CloudServicesManager::AddFeaturePushAction(
        std::string(code), [](const CloudServicesManager::MessageData&, CloudServicesManager::Clock::time_point) {
          // A module may leave the list while the others ask.
          for (ZurIduzStreamingModule* module : std::vector(ActiveObjList())) module->AssignStreamingInfo();
        });
}

bool ZurIduzStreamingModule::IsAcceptedStreamAddress(const std::string& url) {
  return (url.starts_with("https://") && url.size() > 8) || IsLoopbackHttp(url);
}

// A copy is a screen of its own: it is not yet streaming.
ZurIduzStreamingModule::ZurIduzStreamingModule(const ZurIduzStreamingModule& other)
    : Engine::Behaviour(other), streamingPlayer(other.streamingPlayer) {}

bool ZurIduzStreamingModule::IsStreaming() const {
  return !_streamingInfo.plimoraTv.empty() && _streamingInfo.plimoraTv.front().tvStreamingOnYn == "Y";
}

std::string ZurIduzStreamingModule::NQStreamingUrl() const {
  return _streamingInfo.plimoraTv.empty() ? std::string() : _streamingInfo.plimoraTv.front().tvStreamingUrlPath;
}

void ZurIduzStreamingModule::Awake() {
  Modules().push_back(this);
  AssignStreamingInfo();
}

void ZurIduzStreamingModule::OnDestroy() { std::erase(Modules(), this); }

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
  if (_lastSteamingState) return !IsStreaming() || NQStreamingUrl() != _currentSteamingUrl;
  return IsStreaming();
}

void ZurIduzStreamingModule::GetNQStreaming(const Network::StreamingListResult& result) {
  if (result.plimoraTvCount == 0 || result.plimoraTv.empty()) return;
  _streamingInfo = result;
  if (!ChangedSinceLast()) return;
  if (IsStreaming()) {
    PlayStreaming(NQStreamingUrl());
    _lastSteamingState = true;
  } else {
    StopStreaming();
    _lastSteamingState = false;
  }
}

void ZurIduzStreamingModule::PlayStreaming(const std::string& url) {
  if (!IsAcceptedStreamAddress(url) || !streamingPlayer) {
    StopStreaming();
    return;
  }
  streamingPlayer->OpenMedia(Engine::MediaPathType::AbsolutePathOrURL, url, true);
  _currentSteamingUrl = url;
  OnPlayStreaming.Invoke();
}

void ZurIduzStreamingModule::StopStreaming() {
  if (streamingPlayer) {
    streamingPlayer->Stop();
    streamingPlayer->CloseMedia();
  }
  _currentSteamingUrl.clear();
  OnStopStreaming.Invoke();
}

void ZurIduzStreamingModule::OnStartFullScreen() {
  if (streamingPlayer) _volumeBeforeFullScreen = streamingPlayer->audioVolume();
}

void ZurIduzStreamingModule::OnFinishFullScreen() {
  if (streamingPlayer) streamingPlayer->SetAudioVolume(_volumeBeforeFullScreen);
  if (SoundManager* sound = SoundManager::GetInstance()) sound->ResumeAllBGM();
}

}  // namespace Plimora
