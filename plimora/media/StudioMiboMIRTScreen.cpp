#include "plimora/media/StudioMiboMIRTScreen.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/video/ApplyToMaterial.h"
#include "plimora/core/TextFormat.h"
#include "plimora/media/ExhibitionMediaDownLoader.h"

namespace Plimora {

namespace {

void ShowOn(Engine::MeshRenderer* panel, const ExhibitionMediaDownLoader::Texture& picture) {
  if (!panel) return;
  if (auto material = panel->material()) material->SetMainTexture(picture);
}

}  // namespace

void StudioMiboMIRTScreen::Init() { RunInit(Engine::Ref<StudioMiboMIRTScreen>(this)).Forget(); }
void StudioMiboMIRTScreen::PlayVideo() { RunPlayVideo(Engine::Ref<StudioMiboMIRTScreen>(this)).Forget(); }
void StudioMiboMIRTScreen::SetScreenTexture() {
  RunSetScreenTexture(Engine::Ref<StudioMiboMIRTScreen>(this)).Forget();
}

Engine::Task<> StudioMiboMIRTScreen::RunInit(Engine::Ref<StudioMiboMIRTScreen> self) {
  auto list = co_await ExhibitionMediaDownLoader::Instance().GetExhibitionRoomList(exhibitionType);
  if (!self || !list) co_return;  // a failed fetch leaves the wall as it was
  PlayVideo();
  SetScreenTexture();
}

void StudioMiboMIRTScreen::SetScreenMarterial() {
  if (!videoScreen) return;
  Engine::GameObject* object = videoScreen->gameObject();
  auto* apply = object->GetComponent<Engine::ApplyToMaterial>();
  auto* renderer = object->GetComponent<Engine::MeshRenderer>();
  if (!apply || !renderer) return;
  apply->SetPlayer(videoScreen.get());
  apply->SetMaterial(renderer->material());
}

Engine::Task<> StudioMiboMIRTScreen::RunPlayVideo(Engine::Ref<StudioMiboMIRTScreen> self) {
  SetScreenMarterial();
  ExhibitionMediaDownLoader& loader = ExhibitionMediaDownLoader::Instance();
  const auto videos = loader.GetVideoList();
  if (!videos) {
    Engine::Debug::Log(kNoVideoList);
    co_return;
  }
  if (videos->empty() || !videoScreen) co_return;
  videoScreen->Pause();
  std::string path;
  try {
    path = co_await loader.GetVideoPath(videos->front().exhibitionMediaAssetSortNo);
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string("[StudioMiboMIRTScreen] ") + error.what());
  }
  if (!self || !videoScreen) co_return;
  if (path.empty()) Engine::Debug::Log(kNoVideoPath);
  videoScreen->OpenMedia(Engine::MediaPathType::AbsolutePathOrURL, path, true);
  videoScreen->SetLoop(true);
  videoScreen->Play();
  KeepPlaying(self, ++_routineNo).Forget();
}

Engine::Task<> StudioMiboMIRTScreen::KeepPlaying(Engine::Ref<StudioMiboMIRTScreen> self, std::uint64_t routine) {
  while (true) {
    co_await Engine::WaitForSeconds(1);
    if (!self || routine != _routineNo || !isActiveAndEnabled() || !videoScreen) co_return;
    if (videoScreen->hasMedia() && !videoScreen->isPlaying()) videoScreen->Play();
  }
}

Engine::Task<> StudioMiboMIRTScreen::RunSetScreenTexture(Engine::Ref<StudioMiboMIRTScreen> self) {
  ExhibitionMediaDownLoader& loader = ExhibitionMediaDownLoader::Instance();
  auto images = loader.GetTextureList();
  if (exhibitionType != ExhibitionType::ContentHall) co_return;
  // A hall without a picture keeps its panels.
  if (!images || images->empty()) co_return;
  try {
    auto big = co_await loader.GetTexture(images->front().exhibitionRoomMediaAsset.assetFilePath.value_or(""));
    if (!self) co_return;
    ShowOn(bottomBigScreen.get(), big);
    images->erase(images->begin());
    if (images->size() != bottomScreen.size() || images->size() != topScreen.size()) {
      Engine::Debug::Log(TextFormat::Format(kCountMismatch, {std::to_string(images->size()),
                                                             std::to_string(bottomScreen.size()),
                                                             std::to_string(topScreen.size())}));
      co_return;
    }
    for (std::size_t i = 0; i < images->size(); ++i) {
      auto texture = co_await loader.GetTexture((*images)[i].exhibitionRoomMediaAsset.assetFilePath.value_or(""));
      if (!self) co_return;
      ShowOn(bottomScreen[i].get(), texture);
      ShowOn(topScreen[i].get(), texture);
    }
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string("[StudioMiboMIRTScreen] ") + error.what());
  }
}

}  // namespace Plimora
