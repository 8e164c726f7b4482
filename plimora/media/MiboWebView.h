// MiboWebView: the in-app web page, full screen over everything with a title bar and a close button.
// The three consent documents, recognised by their titles, also offer their control (withdraw, or
// give, that consent), which leads through a confirmation popup to the caller's action; the control
// shows only for a signed-in user and never on the sign-up screens. Made from the canvas template on
// first access and destroyed when closed. Owned by its canvas; main thread only.
//
//   Plimora::MiboWebView::Instance()->ShowWebPage(url, "광고성 정보 수신 동의", false, [] { Flip(); });
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Text.h"

namespace Plimora {

class MiboWebView : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Canvas/WebViewCanvas";
  static constexpr const char* kPolicyDeagreePopupName = "PolicyDeagreePopup";
  static constexpr const char* kPolicyDeagreePopupPath = "_Local/Blueprints/UI/Popup/PolicyDeagreePopup";
  // A web view the phone never sets up leaves the page blank after this long.
  static constexpr double kInitTimeoutSeconds = 30;
  static constexpr const char* kPolicyTitle = "개인정보 수집 및 이용 동의";
  static constexpr const char* kMarketingReceiveTitle = "광고성 정보 수신 동의";
  static constexpr const char* kMarketingCollectTitle = "광고성 정보 발송 목적 수집 및 이용 동의";
  // The titles bind: the page recognises the consent documents by them.
  static constexpr std::array<std::string_view, 3> kConsentTitles = {kPolicyTitle, kMarketingReceiveTitle,
                                                                     kMarketingCollectTitle};

  // Set on the template.
  Engine::Ref<Engine::WebView> webView;
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::GameObject> _btnPolicyDeagree;
  // Their second child is the agree form.
  Engine::Ref<Engine::GameObject> _btnMarketingReceiveDeagree;
  Engine::Ref<Engine::GameObject> _btnMarketingCollectDeagree;

  // Run every time the page is hidden; callers set it right after opening a page.
  std::function<void()> onHideAction;
  // The action of the last consent page shown, run when the user confirms its popup.
  std::function<void()> miboLeaveAction;

  MiboWebView() = default;
  MiboWebView(const MiboWebView& other);

  // The live overlay, made from its template when there is none.
  static MiboWebView* Instance();
  static void RegisterTemplate();

  void Awake() override;
  void OnDestroy() override;

  // Fire and forget; action may be absent.
  void ShowWebPage(std::string url, std::string title, bool forceHideInteractionButton, std::function<void()> action);
  Engine::Task<> LoadUrl(std::string url);
  void Hide();
  void OnClickHideWebView();
  void DestroyWebView();
  void OpenPolicyDeagreeInfo();
  void OnClickMarketingReceiveAgree(bool agree);
  void OnClickMarketingCollectAgree(bool agree);

  bool IsShown() const { return gameObject()->activeSelf(); }
  // The page has loaded and shows.
  bool IsPageShown() const { return IsShown() && webView && webView->IsVisible(); }
  // The consent control of the page on show, if any.
  bool IsInteractionButtonShown() const { return ShownControl() != nullptr; }
  // Clicks the control on show: withdraw, or agree when its agree form shows.
  void OnClickInteractionButton();
  const std::string& Url() const { return _url; }
  const std::string& Title() const { return _titleText; }

  static bool IsConsentTitle(std::string_view title);

 private:
  Engine::Task<> Show(Engine::Ref<MiboWebView> self, std::string url, bool forceHide, std::function<void()> action);
  Engine::GameObject* ShownControl() const;
  static bool AgreeFormShown(const Engine::GameObject* control);
  void ShowMarketingPopup(bool receive, bool agree);
  void CloseForPopup();

  static inline Engine::Ref<MiboWebView> _instance;
  std::string _url;
  std::string _titleText;
};

}  // namespace Plimora
