/*
 * Runs the sign step as a coroutine around one task completion source. Process finishes at once
 * for a signed-in user, or after a successful automatic sign-in; otherwise it listens to the
 * sign-in and sign-up parts, and EndProcess completes the source. The class entry reaches
 * EndProcess by its own path, through the registration's record. Callbacks and coroutines hold an
 * Engine::Ref to the panel and check it before use, because the panel may be destroyed while they
 * wait. BuildInto assembles the template that fills the panel's fields.
 */
#include "plimora/lobby/SignUI.h"

#include <exception>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Setting.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/lobby/SelectLoginType.h"
#include "plimora/lobby/StandardLogin.h"
#include "plimora/media/MiboWebView.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

using Environment = Network::MiboNetworkManager::ServerEnvironmentType;

void SignUI::Awake() {
  // Nothing else in this class shows the class entry, so code outside has to activate it.
  if (_enterClassButton) _enterClassButton->SetActive(false);
}

void SignUI::OnOpenUI() {
  Network::MiboNetworkManager& network = Network::MiboNetworkManager::Instance();
  // A handle of 0 means not subscribed, so opening twice in a row keeps a single listener.
  if (!environmentHandle_) {
    Engine::Ref<SignUI> self(this);
    environmentHandle_ = network.OnServerEnvironmentChanged.Add([self](Environment) {
      if (self) self->ApplyServerEnvironment();
    });
  }
  // The event reports later changes only, so the current environment is applied here.
  ApplyServerEnvironment();
}

void SignUI::OnCloseUI() {
  if (environmentHandle_) Network::MiboNetworkManager::Instance().OnServerEnvironmentChanged.Remove(environmentHandle_);
  // Clearing the handle makes a second close do nothing, which matters because OnDestroy closes
  // again after a normal close.
  environmentHandle_ = 0;
}

void SignUI::OnDestroy() {
  OnCloseUI();
  Unbind();
}

void SignUI::ApplyServerEnvironment() {
  if (developServerText)
    developServerText->SetActive(Network::MiboNetworkManager::Instance().ServerEnvironment() == Environment::Develop);
}

Engine::Task<> SignUI::Process() {
  Engine::Ref<SignUI> self(this);
  // Each run gets a fresh source; one completed by an earlier run would end this step at once.
  taskCompletionSource.emplace();
  Engine::Task<> done = taskCompletionSource->GetTask();
  if (signButtonRect) signButtonRect->SetActive(false);
  if (AuthHelper::IsSignIn()) {
    taskCompletionSource->TrySetResult();
    co_return;
  }
  // The setting is tested first, so no automatic attempt is made while it is off. A refusal and an
  // exception both arrive here as false and lead to the buttons.
  if (AuthHelper::GetShouldAutoAuth() && co_await TryAutoSignIn()) {
    if (self) taskCompletionSource->TrySetResult();
    co_return;
  }
  if (!self) co_return;
  // Listeners are in place before the buttons appear, so no success can be missed.
  Bind();
  if (signButtonRect) signButtonRect->SetActive(true);
  co_await done;
}

Engine::Task<bool> SignUI::TryAutoSignIn() {
  try {
    // Awaited inside the try, so a failure during the wait is caught here as well and does not end
    // Process with an exception.
    co_return co_await AuthHelper::AutoSignIn();
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string("SignUI: the automatic sign-in failed: ") + error.what());
  } catch (...) {
    Engine::Debug::LogWarning("SignUI: the automatic sign-in failed");
  }
  co_return false;
}

void SignUI::Bind() {
  // Drops the listeners of an earlier run first; otherwise one success would call EndProcess
  // twice.
  Unbind();
  Engine::Ref<SignUI> self(this);
  const auto end = [self] {
    if (self) self->EndProcess();
  };
  if (signInUI) signInHandle_ = signInUI->OnSignInSuccessed.Add(end);
  if (signUpUI) signUpHandle_ = signUpUI->OnSignUpSuccessed.Add(end);
}

void SignUI::Unbind() {
  // A part that was not set when Bind ran left its handle at 0, so there is nothing to remove.
  if (signInHandle_ && signInUI) signInUI->OnSignInSuccessed.Remove(signInHandle_);
  if (signUpHandle_ && signUpUI) signUpUI->OnSignUpSuccessed.Remove(signUpHandle_);
  signInHandle_ = signUpHandle_ = 0;
}

void SignUI::EndProcess() {
  // The order counts: the listeners go first, then OnEndProcess is raised, and only then does the
  // task complete, so OnEndProcess listeners run before the result is set.
  Unbind();
  OnEndProcess.Invoke();
  if (taskCompletionSource) taskCompletionSource->TrySetResult();
}

void SignUI::OnSignInButtonClicked() {
  if (signInUI) signInUI->Show();
}

void SignUI::OnSignUpButtonClicked() {
  if (signUpUI) signUpUI->OpenUI();
}

void SignUI::OnPrivacyPolicyButtonClicked() {
  std::optional<std::string> url = Setting::DocumentUrl(Setting::kPrivacy);
  // Without a document address the click does nothing.
  if (!url) return;
  MiboWebView::Instance()->ShowWebPage(*url, kPrivacyPolicyTitle, false, {});
}

void SignUI::OnEnterClassButtonClicked() {
  Engine::Ref<SignUI> self(this);
  const auto open = [self] {
    if (self) self->StartClassRegistration();
  };
  // The registration's template comes with the downloaded bundles.
  MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  // The gate is null when there is no lobby or its download is complete, and the registration then
  // opens at once. Otherwise the click is handed to the gate and may run much later, which is why
  // open holds a Ref.
  Plimora::AssetDownloadUI* gate = lobby && !lobby->IsDownloadCompleted() ? lobby->AssetDownloadUI() : nullptr;
  if (gate)
    gate->InvokeOrAddOnDownloadCompleted(open);
  else
    open();
}

void SignUI::StartClassRegistration() {
  auto* registration = UI::PlimoraUIManager::Instance().RequestGetUI<RERegistRoadEducationUI>(true);
  // No panel comes back when its template cannot be found; the sign step then stays on its
  // buttons.
  if (!registration) return;
  Engine::Ref<SignUI> self(this);
  registration->StartService(RERegistRoadEducationUI::Modes::SignUp, [self](AuthHelper::SignUpInfo info) {
    // Nobody awaits this task; its outcome shows through EndProcess or through the buttons coming
    // back.
    if (self) self->SignUpForRoadEducationUI_OnRegistComplete(std::move(info)).Forget();
  });
}

Engine::Task<> SignUI::SignUpForRoadEducationUI_OnRegistComplete(AuthHelper::SignUpInfo signUpInfo) {
  Engine::Ref<SignUI> self(this);
  // Hidden while the request runs, so the buttons cannot start another sign-in or sign-up; a
  // failure shows them again and leaves Process waiting.
  if (signButtonRect) signButtonRect->SetActive(false);
  const bool signedUp = co_await AuthHelper::SignUp(std::move(signUpInfo));
  if (!self) co_return;
  if (!signedUp) {
    Engine::Debug::LogError("ID 회원가입 실패!");
    if (signButtonRect) signButtonRect->SetActive(true);
    co_return;
  }
  // The step ends without waiting for the picture's upload. Without a sign-up panel a null picture
  // is passed.
  Network::NetworkManager::Instance()->UploadUserProfileImg(signUpUI ? signUpUI->SelectedProfileImg() : nullptr, {});
  EndProcess();
}

// ---- template ---------------------------------------------------------------------------------

namespace {

namespace Build = LobbyUIBuild;

void BuildChooser(Engine::Transform* at, SignInUI* signIn) {
  Engine::GameObject* page = Build::Page("SelectLoginType", at);
  auto* chooser = page->AddComponent<SelectLoginType>();
  Build::Label("Title", page->transform(), "로그인 방법을 선택해 주세요", {0, 330}, {900, 80}, 40);
  float y = 220;
  for (std::string_view name : UserSignInTypeNames::kNames) {
    // An owned copy of the name, which the click handler captures. The button's object gets the
    // same name, so it can be found by its kind.
    const std::string kind(name);
    Build::Bind(Build::Button(kind, page->transform(), kind + " 로그인", {0, y}, {500, 80}), chooser,
                [kind](SelectLoginType& c) { c.OnSignInTypeButtonClicked(kind); });
    // The buttons run downwards from 220 in steps of 95: 220, 125, 30 and so on.
    y -= 95;
  }
  Build::Bind(Build::Button("BackButton", page->transform(), "뒤로", {-780, 440}, {200, 80}), chooser,
              [](SelectLoginType& c) { c.OnBackButtonClicked(); });
  signIn->_selectLoginType = chooser;
}

// Instantiates a registered template under parent, hidden until something opens it. T must sit on
// the template's root object, since only that object is asked for it.
template <class T>
T* Copy(const char* templatePath, const char* name, Engine::Transform* parent) {
  Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(templatePath), parent);
  made->SetName(name);
  made->SetActive(false);
  return made->GetComponent<T>();
}

}  // namespace

void SignUI::BuildInto(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* sign = root.AddComponent<SignUI>();
  Engine::RectTransform* row = UI::UIBuild::Child("SignButtons", root.transform(), {1200, 120}, {0, -330});
  Build::Bind(Build::Button("SignInButton", row, "로그인", {-380, 0}, {340, 100}), sign,
              [](SignUI& s) { s.OnSignInButtonClicked(); });
  Build::Bind(Build::Button("SignUpButton", row, "회원가입", {0, 0}, {340, 100}), sign,
              [](SignUI& s) { s.OnSignUpButtonClicked(); });
  Build::Bind(Build::Button("PrivacyPolicyButton", row, kPrivacyPolicyTitle, {380, 0}, {340, 100}), sign,
              [](SignUI& s) { s.OnPrivacyPolicyButtonClicked(); });
  // Stays hidden until Process finds that the user has to choose.
  row->gameObject()->SetActive(false);
  sign->signButtonRect = row->gameObject();
  Engine::Text* mark = Build::Label("DevelopServerText", root.transform(), "DEVELOP SERVER", {0, 480}, {600, 60}, 32);
  mark->gameObject()->SetActive(false);
  sign->developServerText = mark->gameObject();
  Engine::Button* enterClass = Build::Button("EnterClassButton", root.transform(), "교실 시작하기", {0, -460});
  Build::Bind(enterClass, sign, [](SignUI& s) { s.OnEnterClassButtonClicked(); });
  sign->_enterClassButton = enterClass->gameObject();

  Engine::RectTransform* signInRoot = UI::UIBuild::StretchChild("SignInUI", root.transform());
  auto* signIn = signInRoot->gameObject()->AddComponent<SignInUI>();
  BuildChooser(signInRoot, signIn);
  signIn->_standardLogin = Copy<StandardLogin>(StandardLogin::kTemplatePath, "StandardLogin", signInRoot);
  // Starts inactive, so the first Show activates it and OnEnable selects the chooser.
  signInRoot->gameObject()->SetActive(false);
  sign->signInUI = signIn;
  sign->signUpUI = Copy<SignUpUI>(SignUpUI::kTemplatePath, "SignUpUI", root.transform());
}

}  // namespace Plimora
