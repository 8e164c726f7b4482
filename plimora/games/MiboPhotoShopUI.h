// MiboPhotoShopUI: the photo studio's goods shop, worn by the preview avatar on its own stage. A
// managed panel owned by its GameObject; main thread only.
#pragma once

#include "plimora/games/AvatarShopUIBase.h"

namespace Plimora {

class MiboPhotoShopUI : public AvatarShopUIBase {
 public:
  static constexpr const char* kPreviewPlacePath = "Blueprints/UI/MiboPhotoShopPreviewPlace";
  static constexpr const char* kMenuCode = "2235";

  MiboPhotoShopUI() = default;
  MiboPhotoShopUI(const MiboPhotoShopUI& other) = default;

  // Logged when the UI manager opens and closes the shop.
  void OnOpenUI() override { LogMenuUsage(kMenuCode); }
  void OnCloseUI() override { LogMenuOut(kMenuCode); }

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(kPreviewPlacePath); }
};

}  // namespace Plimora
