/*
 * Fills a showroom's video screen and pictures from the exhibition list fetched from the backend.
 * WireChild puts a made blueprint child into the showroom found on its parent object. Start and
 * each entry request the list anew, and the reply refreshes the screen and the pictures.
 */
#include "plimora/campus/ZurIduzNextwing.h"

#include <utility>

#include "engine/assets/Blueprints.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

void ZurIduzNextwing::RegisterBlueprints() {
  Engine::Blueprints::Register(ZurIduzNextwingScreen::kTemplate, &ZurIduzNextwingScreen::BuildTemplate);
  Engine::Blueprints::Register(ZurIduzNextwingPicture::kTemplate, &ZurIduzNextwingPicture::BuildTemplate);
}

void ZurIduzNextwing::WireChild(Engine::GameObject& made) {
  // The child must already be parented to the showroom's object; otherwise it is left unwired.
  Engine::Transform* parent = made.transform()->parent();
  auto* showroom = parent ? parent->GetComponent<ZurIduzNextwing>() : nullptr;
  if (!showroom) return;
  if (auto* screen = made.GetComponent<ZurIduzNextwingScreen>()) showroom->_videoScreen = screen;
  if (auto* picture = made.GetComponent<ZurIduzNextwingPicture>()) showroom->_nextwingPictures.emplace_back(picture);
}

void ZurIduzNextwing::Start() {
  ZurIduzModule::Start();
  LoadExhibition(Engine::Ref<ZurIduzNextwing>(this)).Forget();
}

void ZurIduzNextwing::OnEnterMoudle() {
  ZurIduzModule::OnEnterMoudle();
  LoadExhibition(Engine::Ref<ZurIduzNextwing>(this)).Forget();
}

Engine::Task<> ZurIduzNextwing::LoadExhibition(Engine::Ref<ZurIduzNextwing> self) {
  std::optional<std::vector<Network::ExhibitionRoomInfo>> list =
      co_await Network::MiboNetworkManager::Instance().GetExhibitionRoom(ExhibitionType::ZurIduz);
  // The showroom may be gone once the reply comes, and a failed or empty reply keeps what was
  // shown before.
  if (!self || !list || list->empty()) co_return;
  exhibitionRoomInfos = std::move(*list);
  UpdateScreen();
  UpdatePictures();
}

void ZurIduzNextwing::UpdateScreen() {
  if (_videoScreen && !exhibitionRoomInfos.empty()) _videoScreen->Init(exhibitionRoomInfos.front().exhibitionRoomMediaAsset);
}

void ZurIduzNextwing::UpdatePictures() {
  // Entry 0 is the video, so entry 1 goes to picture 0; five entries and three pictures leave
  // entry 4 unused.
  for (std::size_t k = 1; k < exhibitionRoomInfos.size() && k - 1 < _nextwingPictures.size(); ++k)
    if (ZurIduzNextwingPicture* picture = _nextwingPictures[k - 1].get())
      picture->Init(exhibitionRoomInfos[k].exhibitionRoomMediaAsset);
}

}  // namespace Plimora
