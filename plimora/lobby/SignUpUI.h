// SignUpUI: the sign-up panel of the lobby's sign step: a fixed chain of pages (introduction,
// terms, account id, password, avatar name, recommender and its search), one shown at a time, each
// emptied when shown, with the mascot turned and playing as the page asks. The id and the name are
// checked with the server and confirmed in a popup; the last page hands the collected record to the
// sign-in service, then uploads the default profile picture and raises OnSignUpSuccessed. The
// record is made when the panel becomes active and dropped when it goes. Owned by its GameObject
// under the UI manager's canvas; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/NimbiAnimationController.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/TextInputUI.h"

namespace Plimora {

class PasswordInputAndConfirmUI;
class RecommenderNameUI;
class RecommenderSearchUI;
class SignUpTermsUI;
class StandardSignUpIntroUI;

class SignUpUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Lobby/SignUpUI";

  enum class PanelState {
    None = 0,
    Intro = 1,
    Permission = 2,
    InputID = 3,
    Password = 4,
    CharacterName = 5,
    RecommenderName = 6,
    RecommenderSelect = 7,
  };
  struct StateInfo {
    PanelState previous = PanelState::None;
    PanelState next = PanelState::None;
  };

  // Set on the template.
  Engine::Ref<StandardSignUpIntroUI> signUpIntroUI;
  Engine::Ref<SignUpTermsUI> signUpTermsUI;
  Engine::Ref<UI::TextInputUI> accountIDInputUI;
  Engine::Ref<PasswordInputAndConfirmUI> _passwordInputAndConfirmUI;
  Engine::Ref<UI::TextInputUI> characterNameInputUI;
  Engine::Ref<RecommenderNameUI> recommenderNameUI;
  Engine::Ref<RecommenderSearchUI> recommenderSearchUI;
  Engine::Ref<NimbiAnimationController> nimbiAnimationController;
  Engine::Ref<Engine::Button> backButton;
  // The page objects by the state's number; entries may be empty.
  std::vector<Engine::Ref<Engine::GameObject>> PanelList;
  // The default profile picture; the first built-in picture when the template sets none.
  std::shared_ptr<Engine::Texture2D> selectedProfileImg;

  Engine::Event<> OnSignUpSuccessed;

  SignUpUI() = default;
  // Settings only; listeners and the record belong to the original.
  SignUpUI(const SignUpUI& other);

  PanelState State() const { return _state; }
  StateInfo CurrentStateInfo() const { return StateOf(_state); }
  static StateInfo StateOf(PanelState state);
  const std::shared_ptr<Engine::Texture2D>& SelectedProfileImg() const { return selectedProfileImg; }
  // Null while the panel is inactive.
  AuthHelper::SignUpInfo* SignUpInfo() { return signUpInfo ? &*signUpInfo : nullptr; }

  void SetPanel(PanelState singUpPanel);
  void NextPanel();
  void OnClickBackButton();
  Engine::Task<> OnClickIDConfirmButton();
  Engine::Task<> OnClickCharacterNameConfirmButton();
  void SuccessPassword(const std::string& password);
  void EndRecommenderInput(std::optional<std::int32_t> recommenderUserSeqNo);
  Engine::Task<> Signin();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloseUI() override;

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  void Bind();
  void Unbind();
  void ResetPage(PanelState state);
  void TurnMascot(PanelState state);
  // Checks the text with the server and asks to keep it; the popup's confirm moves on.
  Engine::Task<> CheckAndConfirm(UI::TextInputUI* entry, bool isId);

  PanelState _state = PanelState::None;
  std::optional<std::int32_t> recommenderUserSeqNo;
  std::optional<AuthHelper::SignUpInfo> signUpInfo;
  std::vector<std::pair<Engine::Event<>*, Engine::EventHandle>> plainHandles_;
  Engine::EventHandle passwordHandle_ = 0;
  Engine::EventHandle recommenderHandle_ = 0;
};

}  // namespace Plimora
