/*
 * Builds the web overlay in code, loads pages into it and turns consent clicks into confirmation
 * popups. ShowWebPage starts the Show coroutine, which waits for LoadUrl, sets the title and, for
 * a consent title, keeps the caller's action and may reveal one control. A click on that control
 * copies the action, closes the overlay and hands the copy to a popup, whose confirm button runs
 * it. The overlay is shared through Instance, and since it can be destroyed during a wait, the
 * coroutines check their references again after each one.
 */
#include "plimora/media/MiboWebView.h"

#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr const char* kReceiveAgreeLine =
    "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신을 <color=#4a56ff>동의</color>하시겠습니까?";
constexpr const char* kReceiveWithdrawLine =
    "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신 동의를 <color=#4a56ff>철회</color>하시겠습니까?";
constexpr const char* kCollectPopupTitle = "광고성 정보 발송 목적\n정보 수집 및 이용 동의";
// ShowMarketingPopup puts the caption for agree or withdraw in place of {0}. The receipt questions
// above are complete sentences without a placeholder.
constexpr const char* kCollectLine = "광고성 정보 발송 목적을 위한\n개인 정보 수집·이용을 <color=#4a56ff>{0}</color>하시겠습니까?";

// A consent control: the withdraw button, and for the marketing pages the agree form above it.
Engine::GameObject* WebViewConsentControl(Engine::Transform* parent, const char* name, bool withAgreeForm,
                                          std::function<void(bool agree)> click) {
  namespace B = UI::UIBuild;
  Engine::GameObject* control = B::Child(name, parent, {600, 120}, {0, 80}, {0.5f, 0}, {0.5f, 0})->gameObject();
  // Withdraw has to be made first: Show and AgreeFormShown find the agree form as the second
  // child, index 1.
  Engine::Button* withdraw = B::MakeButton("Withdraw", control->transform(), "동의 철회", {300, 100});
  withdraw->onClick.AddPersistentListener([click] { click(false); });
  if (withAgreeForm) {
    Engine::Button* agree = B::MakeButton("Agree", control->transform(), "동의하기", {300, 100});
    agree->onClick.AddPersistentListener([click] { click(true); });
  }
  control->SetActive(false);
  return control;
}

void BuildWebViewCanvas(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(30000);
  root.AddComponent<Engine::CanvasScaler>();
  B::Stretch(root);
  // The overlay must stay the first child of the canvas, because Instance looks for the
  // MiboWebView there.
  Engine::RectTransform* overlay = B::StretchChild("MiboWebView", root.transform());
  B::Fill(*overlay->gameObject(), Engine::Color::white());
  auto* view = overlay->gameObject()->AddComponent<MiboWebView>();
  Engine::GameObject* page = B::StretchChild("WebView", overlay)->gameObject();
  view->webView = page->AddComponent<Engine::WebView>();
  // Leaves the top 140 units free for the title bar, which is 140 high and centred 70 below the
  // upper edge.
  view->webView->SetRectOffsets({0, 0}, {0, -140});
  Engine::RectTransform* bar = B::Child("TitleBar", overlay, {0, 140}, {0, -70}, {0, 1}, {1, 1});
  B::Fill(*bar->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  view->_title = B::MakeLabel("Title", bar, "", {1200, 100}, 40);
  view->_title->SetColor(Engine::Color::black());
  Engine::Button* close = B::MakeButton("CloseButton", bar, "닫기", {160, 100}, {860, 0});
  // The listeners hold a Ref, not a raw pointer, so a click that comes after the overlay is
  // destroyed does nothing.
  const Engine::Ref<MiboWebView> self(view);
  close->onClick.AddPersistentListener([self] {
    if (self) self->OnClickHideWebView();
  });
  view->_btnPolicyDeagree = WebViewConsentControl(overlay, "BtnPolicyDeagree", false, [self](bool) {
    if (self) self->OpenPolicyDeagreeInfo();
  });
  view->_btnMarketingReceiveDeagree = WebViewConsentControl(overlay, "BtnMarketingReceiveDeagree", true, [self](bool agree) {
    if (self) self->OnClickMarketingReceiveAgree(agree);
  });
  view->_btnMarketingCollectDeagree = WebViewConsentControl(overlay, "BtnMarketingCollectDeagree", true, [self](bool agree) {
    if (self) self->OnClickMarketingCollectAgree(agree);
  });
  overlay->gameObject()->SetActive(false);
}

}  // namespace

// Copies only the template's parts. The callbacks, the address and the title text stay empty, so a
// copy never carries another page's action.
MiboWebView::MiboWebView(const MiboWebView& other)
    : Engine::Behaviour(other),
      webView(other.webView),
      _title(other._title),
      _btnPolicyDeagree(other._btnPolicyDeagree),
      _btnMarketingReceiveDeagree(other._btnMarketingReceiveDeagree),
      _btnMarketingCollectDeagree(other._btnMarketingCollectDeagree) {}

void MiboWebView::RegisterTemplate() {
  Engine::Blueprints::Register(kBlueprintPath, &BuildWebViewCanvas);
  UI::UIBlueprints::AddLocalPopup(kPolicyDeagreePopupPath, [](Engine::GameObject& root) {
    UI::UIBlueprints::BuildCommonPopup(root);
    root.GetComponent<UI::PlimoraUICommonPopup>()->content->SetText(
        "개인정보 수집 및 이용 동의를 철회하시면\n서비스를 더 이상 이용하실 수 없습니다.\n탈퇴하시겠습니까?");
  });
}

MiboWebView* MiboWebView::Instance() {
  if (_instance) return _instance.get();
  // Covers a first access before RegisterTemplate has run.
  if (!Engine::Blueprints::IsRegistered(kBlueprintPath)) Engine::Blueprints::Register(kBlueprintPath, &BuildWebViewCanvas);
  Engine::GameObject* canvas = Engine::Instantiate(Engine::Blueprints::Get(kBlueprintPath));
  Engine::Transform* first = canvas && canvas->transform()->childCount() > 0 ? canvas->transform()->GetChild(0) : nullptr;
  _instance = first ? first->gameObject()->GetComponent<MiboWebView>() : nullptr;
  if (!_instance) {
    Engine::Debug::LogError(std::string("MiboWebView: the template ") + kBlueprintPath + " holds no web page");
    // Without this the useless canvas would stay in the scene. The instance is still null, so the
    // next call tries again.
    if (canvas) Engine::Destroy(canvas);
    return nullptr;
  }
  Engine::DontDestroyOnLoad(canvas);
  return _instance.get();
}

void MiboWebView::Awake() { _instance = this; }

void MiboWebView::OnDestroy() {
  // Only the current overlay clears the shared reference; an old one destroyed late must not wipe
  // out its successor.
  if (_instance.get() == this) _instance = nullptr;
}

bool MiboWebView::IsConsentTitle(std::string_view title) {
  // The match is exact: one missing or extra space makes the page an ordinary one without a
  // control.
  for (std::string_view consent : kConsentTitles)
    if (title == consent) return true;
  return false;
}

void MiboWebView::ShowWebPage(std::string url, std::string title, bool forceHideInteractionButton,
                              std::function<void()> action) {
  _url = url;
  _titleText = std::move(title);
  // A page shown over another starts without the other's control.
  for (Engine::GameObject* control :
       {_btnPolicyDeagree.get(), _btnMarketingReceiveDeagree.get(), _btnMarketingCollectDeagree.get()})
    if (control) control->SetActive(false);
  gameObject()->SetActive(true);
  Show(Engine::Ref<MiboWebView>(this), std::move(url), forceHideInteractionButton, std::move(action)).Forget();
}

Engine::Task<> MiboWebView::Show(Engine::Ref<MiboWebView> self, std::string url, bool forceHide,
                                 std::function<void()> action) {
  // Copied before the wait, because another ShowWebPage can replace the member while this page
  // loads.
  const std::string title = _titleText;
  co_await LoadUrl(std::move(url));
  // The user may have closed the overlay during the load; past this point members are used again.
  if (!self) co_return;
  if (_title) _title->SetText(title);
  // An ordinary page leaves here, before the action is stored: its own action is dropped and that
  // of the last consent page stays.
  if (!IsConsentTitle(title)) co_return;
  miboLeaveAction = std::move(action);
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  Engine::GameObject* control = _btnPolicyDeagree.get();
  if (title == kMarketingReceiveTitle || title == kMarketingCollectTitle) {
    control = title == kMarketingReceiveTitle ? _btnMarketingReceiveDeagree.get() : _btnMarketingCollectDeagree.get();
    const bool given = title == kMarketingReceiveTitle ? user.userMarketingReceiveYn() : user.userMarketingCollectYn();
    // A consent already given hides the agree form and leaves the withdraw button; one not given
    // shows the form.
    if (control && control->transform()->childCount() > 1) control->transform()->GetChild(1)->gameObject()->SetActive(!given);
  }
  if (control && user.IsSignIn() && !forceHide) control->SetActive(true);
}

Engine::Task<> MiboWebView::LoadUrl(std::string url) {
  // After the wait only this local reference is used, since the overlay that owns the member may
  // be gone by then. A failed start is logged and not passed on, so Show still sets the title and
  // the control.
  const Engine::Ref<Engine::WebView> view = webView;
  if (!view) co_return;
  try {
    co_await Engine::WithTimeout(view->WaitUntilInitialized(), kInitTimeoutSeconds);
  } catch (const std::exception& error) {
    // The page stays blank; its close button still works.
    Engine::Debug::LogError(std::string("MiboWebView: the web view did not start: ") + error.what());
    co_return;
  }
  if (!view) co_return;
  view->SetDragMode(Engine::WebViewDragMode::DragToScroll);
  view->Load(std::move(url));
  view->Show();
}

void MiboWebView::Hide() {
  gameObject()->SetActive(false);
  if (webView) webView->Hide();
  // Runs last, when the page is already hidden but the overlay still exists, as both closing paths
  // hide before they destroy.
  if (onHideAction) onHideAction();
}

void MiboWebView::OnClickHideWebView() {
  Hide();
  DestroyWebView();
}

void MiboWebView::DestroyWebView() {
  // Cleared at once, so that the next Instance call makes a new overlay whenever the engine
  // finishes destroying this one. The canvas goes too, as it was made for this overlay alone.
  if (_instance.get() == this) _instance = nullptr;
  Engine::Transform* canvas = transform()->parent();
  Engine::Destroy(canvas ? canvas->gameObject() : gameObject());
}

void MiboWebView::CloseForPopup() {
  Hide();
  DestroyWebView();
}

void MiboWebView::OpenPolicyDeagreeInfo() {
  // The action must be copied before the close, which destroys this object. From there on the
  // method uses only locals and static members, and the popup keeps its own copy.
  std::function<void()> leave = miboLeaveAction;
  CloseForPopup();
  UI::PlimoraUIPopupBase* popup = UI::PlimoraUIManager::Instance().RequestGetPopup(kPolicyDeagreePopupName);
  auto* confirm = dynamic_cast<UI::PlimoraUIConfirmPopup*>(popup);
  if (!confirm) return;
  confirm->AddConfirmButtonClicked([leave] {
    if (leave) leave();
  });
  if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(confirm)) common->ShowCancelButton();
  confirm->Show();
}

void MiboWebView::OnClickMarketingReceiveAgree(bool agree) { ShowMarketingPopup(true, agree); }
void MiboWebView::OnClickMarketingCollectAgree(bool agree) { ShowMarketingPopup(false, agree); }

void MiboWebView::ShowMarketingPopup(bool receive, bool agree) {
  std::function<void()> leave = miboLeaveAction;
  CloseForPopup();
  const std::string caption = agree ? "동의" : "철회";
  std::string line = receive ? (agree ? kReceiveAgreeLine : kReceiveWithdrawLine) : kCollectLine;
  // Withdrawing the collection consent turns {0} into 철회, the same word the confirm button shows.
  // For a receipt question find returns npos and the line stays as it is.
  if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, caption);
  UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (!popup) return;
  popup->SetOption<UI::PlimoraUICommonPopup::DefaultOptions>([](auto& options) {
    options.VerticalGroupSpacing = 50;
    options.RectSize = {800, 564};
  });
  popup | UI::setContent(receive ? kMarketingReceiveTitle : kCollectPopupTitle) | UI::setSemicontent(line) |
      UI::setConfirmButtonText(caption) | UI::showCancelButton();
  popup->AddConfirmButtonClicked([leave] {
    if (leave) leave();
  });
  popup->Show();
}

Engine::GameObject* MiboWebView::ShownControl() const {
  for (Engine::GameObject* control :
       {_btnPolicyDeagree.get(), _btnMarketingReceiveDeagree.get(), _btnMarketingCollectDeagree.get()})
    if (control && control->activeInHierarchy()) return control;
  return nullptr;
}

bool MiboWebView::AgreeFormShown(const Engine::GameObject* control) {
  // The policy control has a single child, so the count check makes it answer false instead of
  // reaching for a missing one.
  return control && control->transform()->childCount() > 1 && control->transform()->GetChild(1)->gameObject()->activeSelf();
}

void MiboWebView::OnClickInteractionButton() {
  Engine::GameObject* control = ShownControl();
  if (!control) return;
  if (control == _btnPolicyDeagree.get())
    OpenPolicyDeagreeInfo();
  else if (control == _btnMarketingReceiveDeagree.get())
    OnClickMarketingReceiveAgree(AgreeFormShown(control));
  else
    OnClickMarketingCollectAgree(AgreeFormShown(control));
}

}  // namespace Plimora
