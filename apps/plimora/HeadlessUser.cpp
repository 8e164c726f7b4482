/*
 * Plays the user by looking at what is on screen at each step and doing at most a little about it.
 * Step goes through the possible situations in a fixed order: permission, first-run questions,
 * lobby, a room of the place visit, and then the tour or the towns. The helpers return a bool that
 * mostly says whether the step is used up, so a true ends it and a false lets the next situation
 * have its turn. signInSent_ and started_ keep the sign-in and the start from being repeated.
 */
#include "apps/plimora/HeadlessUser.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CloudDevice.h"
#include "engine/platform/NativePhone.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/lobby/MiboLobbyScene.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::Headless {
namespace {

// Shown, taking taps, and not under anything else: a tap lands on it.
bool Settled(const Engine::Button* button) {
  if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable()) return false;
  // Asks what a tap at the button's centre would hit. A child, such as a label on the button,
  // counts as the button; a popup lying over it does not.
  Engine::GameObject* hit = Engine::UIDriver::HitAt(Engine::UIDriver::ScreenCenter(button->gameObject()));
  return hit && (hit == button->gameObject() || hit->transform()->IsChildOf(button->transform()));
}

constexpr const char* kGuideDialogBox = "NpcDialog(Clone)/Box";

// A variable that is set but empty counts as unset and gives the fallback.
std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

void HeadlessUser::Begin() { Engine::CloudDevice::IssueToken("headless-device-token"); }

void HeadlessUser::Step() {
  // Comes first, since the town, downtown and room steps below read settled() for the current
  // frame.
  settle_.Step();
  if (Engine::NativePhone::HasPendingPermissionRequest()) {
    std::printf("[user] grants the storage permission\n");
    Engine::NativePhone::AnswerPermissions({{std::string(NativeUtility::kStorageWritePermission), 0}});
  }
  // Runs ahead of the early returns, so the tour also looks on steps that end in a tap.
  if (tour_) tour_->Look();
  // The question lies over the explanation, which stays up until the question is answered.
  if (TapWhenShown("IntroPopupCanvas/AlertAgreePanel/Box/AgreeYesButton")) return;
  if (TapWhenShown("IntroPopupCanvas/AccessRightPopUp/Box/AccessRightConfirmButton")) return;
  if (StepLobby()) return;
  // Asked before the town, because the visit goes on in scenes that StepTown turns away.
  if (visit_ && visit_->InRoom()) {
    // The quit is requested once; the exit code is 1 when a place was missed.
    if (visit_->StepRoom(settle_.settled()) && !Engine::Application::quitRequested())
      Engine::Application::Quit(visit_->Failures() ? 1 : 0);
    return;
  }
  if (!tour_) {
    // A false from StepTown also covers not being in the town; StepDownTown then checks its own
    // scene.
    if (!StepTown()) StepDownTown();
    return;
  }
  tour_->Step();
  if (tour_->Finished() && !Engine::Application::quitRequested()) Engine::Application::Quit(tour_->Failures() ? 1 : 0);
}

// True means that the lobby has used this step. False, as in any other scene, lets Step go on,
// which is how a tour gets its turn.
bool HeadlessUser::StepLobby() {
  if (Engine::SceneManager::GetActiveScene().name() != MiboLobbyScene::kSceneName) return false;
  for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups()) {
    auto* question = dynamic_cast<UI::PlimoraUIConfirmPopup*>(popup.get());
    if (!question || popup->IsClosed()) continue;
    if (question->gameObject()->name() != AssetDownloadUI::kQuestionPopupName) continue;
    // True although nothing was tapped: the question holds back sign-in and start until its button
    // can be hit.
    if (!Settled(question->ConfirmButton())) return true;
    std::printf("[user] confirms the download of %s\n", question->content ? question->content->text().c_str() : "");
    Engine::UIDriver::Click(question->ConfirmButton()->gameObject());
    return true;
  }
  if (SignIn()) return true;
  // The guide's greeting is read line by line, as a new user taps through it.
  if (TapWhenShown(kGuideDialogBox)) return true;
  // With a tour the start button is left alone, and once tapped it is not tapped again.
  if (tour_ || started_) return false;
  // The start popups come up one after another over the panel: the start waits for the last.
  const MiboLobbyManager* manager = MiboLobbyManager::GetInstance();
  const LobbyUI* panel = manager ? manager->LobbyUI() : nullptr;
  if (!panel || !panel->StartPopups().IsCompleted()) return false;
  const std::string play = std::string(MiboLobbyScene::kPanelCanvas) + "/LobbyUI/PlayButton";
  Engine::GameObject* button = Engine::UIDriver::Find(play);
  auto* start = button ? button->GetComponent<Engine::Button>() : nullptr;
  if (!Settled(start)) return false;
  // Stays false when the tap did not land, so the next step tries again.
  started_ = TapWhenShown(play);
  return started_;
}

bool HeadlessUser::StepTown() {
  // A settled town has also been seen (and captured with --screenshots) before the user leaves it.
  if (Engine::SceneManager::GetActiveScene().name() != "MiboTown" || !settle_.settled())
    return false;
  const SceneChangeManager* scenes = SceneChangeManager::GetInstance();
  if (scenes && scenes->IsChangingScene()) return false;
  const LoadingUI* loading = LoadingUI::Instance();
  if (loading && loading->NowLoading()) return false;
  const SessionManager* sessions = SessionManager::GetInstance();
  // As long as a session has not shut down, the user stays where he is.
  if (sessions && !sessions->IsShutdown()) return false;
  // A visit takes the place of the walk, and true keeps StepDownTown from running on the same
  // step.
  if (visit_) {
    if (visit_->Step() && !Engine::Application::quitRequested()) Engine::Application::Quit(visit_->Failures() ? 1 : 0);
    return true;
  }
  // The walk ends in the way to the downtown, which takes the user there.
  return !walk_.Step();
}

void HeadlessUser::StepDownTown() {
  if (Engine::SceneManager::GetActiveScene().name() != "DownTown" || !settle_.settled()) return;
  SessionManager* sessions = SessionManager::GetInstance();
  // A count of 1 waits; from 2 on there is somebody to see the stroll.
  if (!sessions || !sessions->IsNetworkRunning() || sessions->UserCnt() < 2) return;
  stroll_.Step();
}

// Looks at the latest stage first: the form, then the choice of login kind, then the button that
// opens it all. This way a stage on screen is handled before the one that led to it.
bool HeadlessUser::SignIn() {
  const std::string sign = std::string(MiboLobbyScene::kPanelCanvas) + "/SignUI/";
  Engine::GameObject* login = Engine::UIDriver::Find(sign + "SignInUI/StandardLogin");
  if (login && login->activeInHierarchy()) {
    auto* button = Engine::UIDriver::Find(sign + "SignInUI/StandardLogin/SigninButton")->GetComponent<Engine::Button>();
    // While the form stays up after sending, true makes the lobby wait, so the account is not
    // typed in twice.
    if (signInSent_ || !Settled(button)) return true;
    // The account id stays out of the output, as out of every log.
    std::printf("[user] signs in with an account id\n");
    Engine::UIDriver::Type(sign + "SignInUI/StandardLogin/IdInput/InputField", Setting("PLIMORA_USER_ID", "devuser01"));
    Engine::UIDriver::Type(sign + "SignInUI/StandardLogin/PasswordInput/InputField",
                           Setting("PLIMORA_USER_PASSWORD", "devpass01!"));
    // Remembered only if the click landed; otherwise the next step fills in the form again.
    signInSent_ = Engine::UIDriver::Click(button->gameObject());
    return true;
  }
  if (TapWhenShown(sign + "SignInUI/SelectLoginType/ID")) return true;
  Engine::GameObject* chooser = Engine::UIDriver::Find(sign + "SignInUI/SelectLoginType");
  // The choice is up but its ID button does not take taps yet: wait, and leave the sign-in button
  // alone.
  if (chooser && chooser->activeInHierarchy()) return true;
  return TapWhenShown(sign + "SignButtons/SignInButton");
}

bool HeadlessUser::TapWhenShown(const std::string& path) {
  Engine::GameObject* button = Engine::UIDriver::Find(path);
  if (!button || !button->activeInHierarchy()) return false;
  auto* target = button->GetComponent<Engine::Button>();
  // An object without a Button component skips this test and is tapped as soon as it is active.
  if (target && !Settled(target)) return false;
  std::printf("[user] taps %s\n", button->name().c_str());
  return Engine::UIDriver::Click(button);
}

}  // namespace Plimora::Headless
