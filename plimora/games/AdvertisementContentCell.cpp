#include "plimora/games/AdvertisementContentCell.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/PlimoraMCoinRewardPopup.h"
#include "plimora/games/UserPoint.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

MediaViewUI* Viewer() {
  Client* client = Client::GetInstance();
  return client ? client->FullScreenMediaView() : nullptr;
}

}  // namespace

void AdvertisementContentCell::Init(Network::AdvertisementDetail advertisement, std::int32_t adScreenNo) {
  if (!missionInteraction) missionInteraction = gameObject()->GetComponent<MissionInteraction>();
  screenNo = adScreenNo;
  const Network::MediaData& media = advertisement.adMediaAsset;
  if (mCoinText)
    mCoinText->SetText(TextFormat::Format(StringDefine::ADVERTISEMENT_MCOIN, {std::to_string(advertisement.adRewardMCoin)}));
  if (advertisementName) advertisementName->SetText(media.assetName.value_or(""));
  if (showAdvertisementButton) showAdvertisementButton->SetInteractable(!advertisement.todayWatch());
  gameObject()->SetActive(true);
  std::string url = media.assetImageFilePath.value_or("");
  std::string name = media.assetDescriptionContent.value_or("");
  advertisementDetail = std::move(advertisement);
  // An ad without a thumbnail keeps the template's picture.
  if (!url.empty()) LoadThumbnail(Engine::Ref<AdvertisementContentCell>(this), std::move(url), std::move(name)).Forget();
}

Engine::Task<> AdvertisementContentCell::LoadThumbnail(Engine::Ref<AdvertisementContentCell> self, std::string url,
                                                       std::string name) {
  MediaAssetManager::Texture texture = co_await MediaAssetManager::Instance()->GetTexture(std::move(url), std::move(name));
  if (self && texture && self->thumbnailImage) self->thumbnailImage->SetTexture(std::move(texture));
}

void AdvertisementContentCell::ShowAdvertisement() {
  MediaViewUI* viewer = Viewer();
  if (!advertisementDetail || !viewer) return;
  viewer->ShowAdvertisementView(advertisementDetail->adMediaAsset.assetFilePath.value_or(""),
                                [self = Engine::Ref<AdvertisementContentCell>(this)] {
                                  if (self) self->Reword();
                                });
}

void AdvertisementContentCell::Reword() { ClaimReward(Engine::Ref<AdvertisementContentCell>(this)).Forget(); }

Engine::Task<> AdvertisementContentCell::ClaimReward(Engine::Ref<AdvertisementContentCell> self) {
  if (!self || !self->advertisementDetail) co_return;
  std::optional<Network::AdvertisementReward> reward;
  try {
    auto claim = Network::MiboNetworkManager::Instance().SetAdReward(self->screenNo,
                                                                     self->advertisementDetail->adMediaAsset.assetSeqNo);
    reward = co_await std::move(claim);
  } catch (const std::exception& refused) {
    Engine::Debug::LogWarning(std::string("[AdvertisementContentCell] ") + refused.what());
  }
  if (!reward || !self) co_return;
  if (MediaViewUI* viewer = Viewer()) viewer->OnClickClose();
  co_await self->RewardPopup();
  // The coins are credited even when the panel closed under the popup.
  if (UserPoint* coins = UserPoint::Instance()) coins->UpdatePoint(true);
  if (!self) co_return;
  if (self->missionInteraction) self->missionInteraction->RequestMissionState();
  if (self->showAdvertisementButton) self->showAdvertisementButton->SetInteractable(false);
}

Engine::Task<> AdvertisementContentCell::RewardPopup() {
  auto* popup = dynamic_cast<PlimoraMCoinRewardPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraMCoinRewardPopup::kPopupName));
  if (!popup || !advertisementDetail) co_return;
  const std::string coins = std::to_string(advertisementDetail->adRewardMCoin);
  auto shown = popup->Init(TextFormat::Format(StringDefine::ADVERTISEMENT_REWARD_MCOIN, {coins}), "");
  co_await std::move(shown);
}

}  // namespace Plimora
