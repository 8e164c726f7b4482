// MinimapUI: the minimap's panel: the camera's picture in a small window or full screen, and the
// markers laid over the view in use, scaled for it. The minimap controller opens and closes it
// through the UI manager. Owned by its GameObject on a panel canvas; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "plimora/ui/MinimapElement.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora::UI {

class MinimapUI : public PlimoraUIPanelBase {
 public:
  // Set on the template: the two views; each one's parent object is shown in its mode.
  Engine::Ref<Engine::RawImage> smallScreen;
  float smallScreenScale = 0.5f;
  Engine::Ref<Engine::RawImage> fullScreen;
  float fullScreenScale = 1.0f;

  MinimapUI() = default;
  MinimapUI(const MinimapUI& other) = default;

  void OnOpenUI() override { ChangeSmallScreen(); }

  void ChangeSmallScreen();
  void ChangeFullScreen();
  void OnFullScreenButtonClicked() { ChangeFullScreen(); }
  void OnCloseButtonClicked();

  // Both views show the texture; null clears them.
  void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture);
  void AddMinimapElement(MinimapElement* element);
  void RemoveMinimapElement(MinimapElement* element);

  Engine::RawImage* MinimapScreen() const { return isFullScreen ? fullScreen.get() : smallScreen.get(); }
  float ElementScale() const { return isFullScreen ? fullScreenScale : smallScreenScale; }
  bool IsFullScreen() const { return isFullScreen; }
  const std::vector<Engine::Ref<MinimapElement>>& MinimapElements() const { return minimapElements; }

 private:
  void UpdateScreenAndElements();
  void UpdateElement(MinimapElement& element);

  std::shared_ptr<Engine::RenderTexture> _screenRenderTexture;
  std::vector<Engine::Ref<MinimapElement>> minimapElements;
  bool isFullScreen = false;
};

}  // namespace Plimora::UI
