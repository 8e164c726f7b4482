// DownloadAndPlayVideoInteraction: a "Play" button that plays a backend media asset full screen; the
// click starts the download and does not wait for it. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/world/MediaUtility.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class DownloadAndPlayVideoInteraction : public TownActionUICanvasButtonInteraction {
 public:
  // Set on the object.
  std::int32_t assetSeqNo = 0;

  std::string actionButtonName() const override { return "Play"; }
  void OnButtonClicked() override { MediaUtility::PlayVideoFromAssetSeqNo(assetSeqNo).Forget(); }
};

}  // namespace Plimora
