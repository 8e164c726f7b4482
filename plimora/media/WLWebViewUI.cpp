/*
 * Runs the life of a shown page: Show stores the address, waits for the web view to be set up,
 * loads the page and reveals it, while Hide cancels that and undoes its effects. The two meet in
 * cts: Show takes a token from it and checks the token before going on after a wait.
 * originReferenceResolution carries the canvas scaling from Show to Hide. In between, Update
 * watches the screen's shape and applies a layout when it flips, but only while supportPortrait is
 * set. OnCloseUI runs Hide, forgets the page and then lets the base class close.
 */
#include "plimora/media/WLWebViewUI.h"

#include <utility>

#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskErrors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/NativeActivity.h"
#include "engine/ui/RectTransform.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Any other way of holding the phone, upright included, falls back to the left side.
Engine::ScreenOrientation LandscapeSideOf(Engine::DeviceOrientation held) {
  return held == Engine::DeviceOrientation::LandscapeRight ? Engine::ScreenOrientation::LandscapeRight
                                                           : Engine::ScreenOrientation::LandscapeLeft;
}

// False when the wait ran out; the page is then shown as far as it got.
template <class T>
Engine::Task<bool> Within(Engine::Task<T> wait, double seconds) {
  // Only the timeout becomes false; another exception goes on to the caller.
  try {
    co_await Engine::WithTimeout(std::move(wait), seconds);
    co_return true;
  } catch (const Engine::TimeoutException&) {
    co_return false;
  }
}

}  // namespace

// cts and the two listener handles are left out and start empty, since they belong to the
// original's load and subscriptions. A new member is copied only if it is added here.
WLWebViewUI::WLWebViewUI(const WLWebViewUI& other)
    : UI::PlimoraUIPanelBase(other),
      _canvasWebViewBlueprint(other._canvasWebViewBlueprint),
      supportPortrait(other.supportPortrait),
      url(other.url),
      isPortrait(other.isPortrait),
      titleText(other.titleText),
      backButton(other.backButton),
      shareButton(other.shareButton),
      originReferenceResolution(other.originReferenceResolution) {}

Engine::Task<> WLWebViewUI::Show(std::string pageUrl, std::string title, bool portrait) {
  if (pageUrl.empty()) co_return;
  const Engine::Ref<WLWebViewUI> self(this);
  url = std::move(pageUrl);
  supportPortrait = portrait;
  if (titleText) titleText->SetText(std::move(title));
  // A page shown over another keeps the resolution from before the panel changed it.
  if (Engine::CanvasScaler* scaler = Scaler(); scaler && !originReferenceResolution)
    originReferenceResolution = scaler->referenceResolution();
  // Made before the first wait, so that a close at any point keeps the page from showing.
  const Engine::CancellationToken token = UI::MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(cts);
  const Engine::Ref<Engine::WebView> view = _canvasWebViewBlueprint;
  if (!view) {
    Engine::Debug::LogError("WLWebViewUI: the panel has no web view");
    co_return;
  }
  if (!co_await Within(view->WaitUntilInitialized(), kInitializeTimeoutSeconds)) {
    Engine::Debug::LogWarning("WLWebViewUI: the web view was not set up in time");
    co_return;
  }
  // self comes first, as the members used below are gone with a destroyed panel. The phone may
  // turn only past this point, so a close during set-up leaves it in landscape.
  if (!self || !view || token.IsCancellationRequested()) co_return;
  view->SetDragMode(Engine::WebViewDragMode::DragToScroll);
  if (supportPortrait) Utility::ChangeToAutoRotate({});
  view->Load(url);
  if (!co_await Within(view->WaitForPageLoad(), kPageLoadTimeoutSeconds))
    Engine::Debug::LogWarning("WLWebViewUI: the page did not finish loading in time");
  // The load wait gave control away again; a page that only timed out still goes on to be shown.
  if (!self || !view || token.IsCancellationRequested()) co_return;
  view->Show();
}

void WLWebViewUI::Hide() {
  if (cts) {
    cts->Cancel();
    cts->Dispose();
    cts.reset();
  }
  if (_canvasWebViewBlueprint) _canvasWebViewBlueprint->Hide();
  // Only what a Show remembered: a panel closed before any page must not zero the canvas scaling.
  if (Engine::CanvasScaler* scaler = Scaler(); scaler && originReferenceResolution)
    scaler->SetReferenceResolution(*originReferenceResolution);
  originReferenceResolution.reset();
  // Reads supportPortrait, which is why OnCloseUI clears the flag only after Hide.
  if (supportPortrait) Utility::ChangeToLandscape(LandscapeSideOf(Engine::Screen::deviceOrientation()), {}).Forget();
}

void WLWebViewUI::OnCloseUI() {
  Hide();
  url.clear();
  supportPortrait = false;
  // With the flag down, a next page opened upright counts as a turn and gets the portrait layout.
  isPortrait = false;
  UI::PlimoraUIPanelBase::OnCloseUI();
}

void WLWebViewUI::OnButtonToWebBrowser() {
  if (!url.empty()) Engine::NativeActivity::openURL(url);
}

void WLWebViewUI::SetPortraitLayout() { ApplyLayout(kPortraitLayout); }
void WLWebViewUI::SetLandscapeLayout() { ApplyLayout(kLandscapeLayout); }

void WLWebViewUI::ApplyLayout(const Layout& layout) {
  if (Engine::CanvasScaler* scaler = Scaler()) scaler->SetReferenceResolution(layout.referenceResolution);
  PlaceParts(layout);
}

void WLWebViewUI::PlaceParts(const Layout& layout) {
  if (Engine::WebView* view = _canvasWebViewBlueprint.get()) {
    view->SetReferenceResolution(layout.referenceResolution);
    view->SetRectOffsets(layout.webViewOffsetMin, layout.webViewOffsetMax);
    // In a canvas of exactly the reference size, landscape leaves the page 2340 - 320 = 2020 wide
    // and 1080 - 160 = 920 high.
    if (auto* rect = view->GetComponent<Engine::RectTransform>()) {
      rect->SetOffsetMin(layout.webViewOffsetMin);
      rect->SetOffsetMax(layout.webViewOffsetMax);
    }
  }
  auto place = [](Engine::Button* button, Engine::Vector2 position) {
    if (auto* rect = button ? button->GetComponent<Engine::RectTransform>() : nullptr)
      rect->SetAnchoredPosition(position);
  };
  place(backButton.get(), layout.backButtonPosition);
  place(shareButton.get(), layout.shareButtonPosition);
}

void WLWebViewUI::Update() {
  if (!supportPortrait) return;
  const int width = Engine::Screen::width(), height = Engine::Screen::height();
  // isPortrait makes each turn count once: at 1080 by 1920 the portrait layout is applied in one
  // frame and not again. A square screen meets neither condition and keeps the current layout.
  if (!isPortrait && width < height) {
    isPortrait = true;
    SetPortraitLayout();
  } else if (isPortrait && width > height) {
    isPortrait = false;
    SetLandscapeLayout();
  }
}

// The handles are kept so that OnDisable removes just these two listeners; without that, each
// enabling would add another pair.
void WLWebViewUI::OnEnable() {
  const Engine::Ref<WLWebViewUI> self(this);
  if (backButton) backHandle_ = backButton->onClick.AddListener([self] {
    if (self) self->CloseUI();
  });
  if (shareButton) shareHandle_ = shareButton->onClick.AddListener([self] {
    if (self) self->OnButtonToWebBrowser();
  });
}

void WLWebViewUI::OnDisable() {
  if (backButton) backButton->onClick.RemoveListener(backHandle_);
  if (shareButton) shareButton->onClick.RemoveListener(shareHandle_);
  backHandle_ = shareHandle_ = 0;
}

Engine::CanvasScaler* WLWebViewUI::Scaler() const { return GetComponentInParent<Engine::CanvasScaler>(); }

void WLWebViewUI::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* panel = root.AddComponent<WLWebViewUI>();
  Engine::RectTransform* page = UI::UIBuild::StretchChild("CanvasWebView", root.transform());
  panel->_canvasWebViewBlueprint = page->gameObject()->AddComponent<Engine::WebView>();
  const Engine::Vector2 top{0.5f, 1};
  Engine::RectTransform* title = UI::UIBuild::Child("TitleText", root.transform(), {1200, 100}, {0, -70}, top, top);
  panel->titleText = title->gameObject()->AddComponent<Engine::RichTextLabel>();
  panel->titleText->SetFontSize(44);
  panel->backButton = UI::UIBuild::MakeButton("BackButton", root.transform(), "<", {120, 120});
  // Anchor and pivot share the corner, so a layout's {90, -23} means 90 in from the left edge and
  // 23 down from the top.
  UI::UIBuild::Place(*panel->backButton->gameObject(), {120, 120}, {}, {0, 1}, {0, 1})->SetPivot({0, 1});
  panel->shareButton = UI::UIBuild::MakeButton("ShareButton", root.transform(), "브라우저", {120, 120});
  UI::UIBuild::Place(*panel->shareButton->gameObject(), {120, 120}, {}, {1, 1}, {1, 1})->SetPivot({1, 1});
  // Comes last, because PlaceParts skips parts that are not yet set.
  panel->PlaceParts(kLandscapeLayout);
}

}  // namespace Plimora
