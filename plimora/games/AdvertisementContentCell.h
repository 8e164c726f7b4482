// AdvertisementContentCell: one card of the free-coin panel: an ad's thumbnail, name and coin reward,
// and the watch button, usable while the ad was not watched today. Watching plays the ad in the
// client root's viewer; once it has played to its end the backend pays, the coin popup announces it,
// the balance reloads with the effect and the card's mission completes. Owned by its GameObject
// under an AdvertisementPage; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/backend/CoinRecords.h"

namespace Plimora {

class MissionInteraction;

class AdvertisementContentCell : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RawImage> thumbnailImage;
  Engine::Ref<Engine::Text> advertisementName;
  Engine::Ref<Engine::Text> mCoinText;
  Engine::Ref<Engine::Button> showAdvertisementButton;
  Engine::Ref<MissionInteraction> missionInteraction;

  AdvertisementContentCell() = default;
  AdvertisementContentCell(const AdvertisementContentCell& other) = default;

  // Shows the ad on the card and starts its thumbnail's load.
  void Init(Network::AdvertisementDetail advertisement, std::int32_t adScreenNo);
  // The watch button.
  void ShowAdvertisement();
  // The end of the ad: claims the reward (not awaited).
  void Reword();
  Engine::Task<> RewardPopup();

  const std::optional<Network::AdvertisementDetail>& Advertisement() const { return advertisementDetail; }
  std::int32_t ScreenNo() const { return screenNo; }

 private:
  static Engine::Task<> LoadThumbnail(Engine::Ref<AdvertisementContentCell> self, std::string url, std::string name);
  static Engine::Task<> ClaimReward(Engine::Ref<AdvertisementContentCell> self);

  std::optional<Network::AdvertisementDetail> advertisementDetail;
  std::int32_t screenNo = 0;
};

}  // namespace Plimora
