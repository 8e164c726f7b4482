// AdvertisementPanel: the free-coin panel the town's ad board opens: the ads of one ad screen as
// pages of cards (AdvertisementPage, AdvertisementContentCell), the last ad of the list first, with
// the page text "n/total". A managed panel of the UI manager on the snapping carousel; its close
// button drops the pages. Owned by its GameObject; main thread only.
//
//   auto* ads = UI::PlimoraUIManager::Instance().RequestGetUI<AdvertisementPanel>(false);
//   if (ads) ads->Show().Forget();   // shows the panel once the list has come
#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/CoinRecords.h"
#include "plimora/ui/SnapScrollViewer.h"

namespace Plimora {

class AdvertisementPanel : public UI::SnapScrollViewer {
 public:
  static constexpr const char* kPanelName = "AdvertisementPanel";

  // Set on the template.
  std::int32_t adScreenNo = 1;
  Engine::Ref<Engine::Text> pageText;

  AdvertisementPanel() = default;
  AdvertisementPanel(const AdvertisementPanel& other);

  // Loads the ad list; without one the panel stays hidden.
  Engine::Task<> Show();
  void SetContent(const Network::AdvertisementInfo& advertisementInfo);
  void SetButtonState(int idx) override;

  int CellCount() const { return cellCount; }
  int MaxPageCount() const { return maxPageCount; }

  // The panel's template as the app ships it (AdvertisementPanelBlueprint.cpp).
  static void BuildTemplate(Engine::GameObject& root);

 private:
  void ClearPages();

  int cellCount = 0;
  int maxPageCount = 0;
  int load_ = 0;  // the list load under way; an older answer is dropped
};

}  // namespace Plimora
