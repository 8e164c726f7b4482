// The fixture of NetworkManager's tests, shared by its test files: the backend fixture, the client
// service, a signed-in mirror on demand, and recorders of the two callbacks. Tests only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::Network {

// What a request's callbacks received.
struct Outcome {
  std::vector<Engine::JsonValue> successes;
  std::vector<std::string> failures;

  NetworkManager::OnSuccess Success() {
    return [this](const Engine::JsonValue& value) { successes.push_back(value); };
  }
  NetworkManager::OnFailure Failure() {
    return [this](const std::string& text) { failures.push_back(text); };
  }
  bool Done() const { return !successes.empty() || !failures.empty(); }
};

class NetworkManagerTest : public BackendTest {
 protected:
  NetworkManager& Client() { return *NetworkManager::Instance(); }

  // The default profile's user signed in on both clients, as the sign-in service leaves them.
  void SignIn() {
    ASSERT_TRUE(Await(MiboNetworkManager::Instance().SignInV3(DevUser())));
    Client().OnSuccessSigninFromSignIn();
    ASSERT_TRUE(Client().IsSignIn());
  }
  // The same, once the account data fetch that follows the sign-in is over and forgotten.
  void SignInAndSettle() {
    bool fetched = false;
    const Engine::EventHandle handle = Client().OnSigninEvent.Add([&fetched] { fetched = true; });
    SignIn();
    EXPECT_TRUE(TickUntil([&] { return fetched; }));
    SettleRequests();
    Client().OnSigninEvent.Remove(handle);
    backend.ClearRecorded();
  }
  bool NothingInFlight() { return NetworkUtility::ActiveRequests() == 0 && Client().TEST_PostsInFlight() == 0; }
  // Ticks until no request has been in flight for a few frames: callbacks start requests of their own.
  void SettleRequests() {
    int quietFrames = 0;
    EXPECT_TRUE(TickUntil([&] {
      quietFrames = NothingInFlight() ? quietFrames + 1 : 0;
      return quietFrames >= 10;
    }));
  }
  // The signed-in user as a member of the organisation, once its team-tree request is over.
  void JoinOrganization(const std::string& organizationSeqNo) {
    GetUserOrgInfoResult answer;
    UserOrganizationInfo& own = answer.userOrgInformationList.emplace_back();
    own.userSeqNo = Client().UserSeqNo();
    own.organizationInformation.organizationSeqNo = organizationSeqNo;
    OrganizationManager::Instance()->SetMyOrgInfo(answer, Client().UserSeqNo());
    SettleRequests();
    backend.ClearRecorded();
  }

  // Posts and ticks until a callback ran.
  Outcome PostAndWait(const std::string& path, Engine::WebForm form = {}, bool isOnlyResultValue = true) {
    Outcome outcome;
    Client().Post(path, std::move(form), outcome.Success(), outcome.Failure(), isOnlyResultValue, true);
    EXPECT_TRUE(TickUntil([&] { return outcome.Done(); })) << path;
    return outcome;
  }

  // The dev backend's user employed afresh under `name` at that desk (the default profile employs
  // the dev user elsewhere), through `token`'s session.
  bool HireEmployee(const std::string& token, const std::string& user, const std::string& name,
                    const std::string& floor, const std::string& module, const std::string& seat) {
    const std::string sealed = *StringUtility::AesEncrypt(name, StringUtility::DEFAULT_AES_KEY());
    PostAs(token, "Organization/RemoveUserOrg", {{"userSeqNo", user}});
    return PostAs(token, "Organization/AddUserOrg",
                  {{"userSeqNo", user}, {"userName", sealed}, {"userEmployeeId", "E-" + user},
                   {"userJobTitleCode", "J1"}, {"userLocationFloorNo", floor}, {"userLocationModuleNo", module},
                   {"userLocationSeatNo", seat}, {"userSeatLocationX", "0"}, {"userSeatLocationY", "0"},
                   {"userSeatLocationZ", "0"}})
        .has_value();
  }

  // Another user's post straight at the backend, with that user's token: the reply's "result",
  // none when refused.
  std::optional<Engine::JsonValue> PostAs(const std::string& token, const std::string& path,
                                          const Dev::NameValues& fields) {
    Engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    Engine::WebRequest request = Engine::WebRequest::Post(backend.BaseUrl() + path, form);
    request.SetRequestHeader("Authorization", "Bearer " + token);
    std::optional<std::string> body;
    request.Send([&body](const Engine::WebResponse& response) { body = std::string(response.text()); });
    EXPECT_TRUE(TickUntil([&] { return body.has_value(); })) << path;
    const Engine::Result<Engine::JsonValue> reply = Engine::Json::Parse(body.value_or(""));
    if (!reply || !reply->is_object() || reply->value("code", 0) != 200) return std::nullopt;
    return reply->value("result", Engine::JsonValue());
  }

  bool IndicatorRequested() const { return NetworkUtility::ActiveRequests() > 0; }

  // A loaded scene with the UI manager's canvases, so that popups can be made and clicked.
  void LoadSceneWithPopups() {
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    // Logout ends with a change to the start scene through the transit scene.
    for (const char* scene : {"Town", "Through", "MiboIntro"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Town");
    engine.Frames(1);
  }
  // Common popups made and not closed, oldest first.
  static std::vector<UI::PlimoraUICommonPopup*> OpenPopups() {
    std::vector<UI::PlimoraUICommonPopup*> out;
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get())) out.push_back(common);
    return out;
  }
  static std::string ContentOf(const UI::PlimoraUICommonPopup* popup) { return popup->content->text(); }
  static std::string CaptionOf(Engine::Button* button) {
    return button->GetComponentInChildren<Engine::Text>(true)->text();
  }
};

}  // namespace Plimora::Network
