// WLWebViewUI: the in-app web page panel: the page in the in-app web view under a title, a back
// button that closes the panel and a button that opens the page in the phone's browser. A page shown
// with portrait allowed lets the phone turn, and the panel lays itself out for portrait or landscape
// as the screen turns; a close puts the canvas scaling and landscape back. A managed panel found by
// the UI manager; owned by its GameObject; main thread only.
//
//   auto* page = Plimora::UI::PlimoraUIManager::Instance().RequestGetUI<Plimora::WLWebViewUI>(true);
//   page->Show("https://example.org/", "안내", true).Forget();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RichTextLabel.h"
#include "plimora/ui/MiboCancellationTokenSource.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class WLWebViewUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kBlueprintName = "WLWebViewUI";
  // How long the phone may take to set the view up or to load the page (real seconds).
  static constexpr double kInitializeTimeoutSeconds = 10;
  static constexpr double kPageLoadTimeoutSeconds = 30;

  struct Layout {
    Engine::Vector2 referenceResolution;
    Engine::Vector2 webViewOffsetMin;
    Engine::Vector2 webViewOffsetMax;
    Engine::Vector2 backButtonPosition;
    Engine::Vector2 shareButtonPosition;
  };
  static constexpr Layout kPortraitLayout = {{1080, 2340}, {0, 0}, {0, -143}, {4, -23}, {-4, -23}};
  static constexpr Layout kLandscapeLayout = {{2340, 1080}, {160, 0}, {-160, -160}, {90, -23}, {-90, -23}};

  // Set on the template.
  Engine::Ref<Engine::WebView> _canvasWebViewBlueprint;
  bool supportPortrait = false;
  std::string url;
  bool isPortrait = false;
  Engine::Ref<Engine::RichTextLabel> titleText;
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> shareButton;
  // The scaler's reference resolution when the page was shown; none once given back.
  std::optional<Engine::Vector2> originReferenceResolution;

  WLWebViewUI() = default;
  // A copy shares no page load with its original.
  WLWebViewUI(const WLWebViewUI& other);

  // An empty url shows nothing. The view becomes visible once the page has loaded, unless the panel
  // was hidden or closed meanwhile.
  Engine::Task<> Show(std::string url, std::string title, bool supportPortrait);
  void Hide();
  void OnButtonToWebBrowser();
  void SetPortraitLayout();
  void SetLandscapeLayout();

  void OnCloseUI() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The panel's template, listed with the downloaded UI system data.
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::CanvasScaler* Scaler() const;
  void ApplyLayout(const Layout& layout);
  // The web view's rectangle and the two buttons, without the canvas scaling.
  void PlaceParts(const Layout& layout);

  std::unique_ptr<UI::MiboCancellationTokenSource> cts;
  Engine::EventHandle backHandle_ = 0;
  Engine::EventHandle shareHandle_ = 0;
};

}  // namespace Plimora
