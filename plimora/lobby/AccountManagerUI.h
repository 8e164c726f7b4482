// AccountManagerUI: the account page inside the settings panel: the profile picture with its
// picker, the nickname, the sign-in ID (ID accounts only) and the recommender row, and the buttons
// that open the modify container for the nickname, the ID, the password and the recommender. The
// container is made from its template on first use and destroys itself when a change ends. Owned
// by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/ProfileSelectUI.h"
#include "plimora/lobby/RecommendMenuUI.h"

namespace Plimora {

class AccountModifyUI;

class AccountManagerUI : public Engine::Behaviour {
 public:
  // Set on the template; each may be absent.
  Engine::Ref<Engine::RawImage> _profileIcon;
  Engine::Ref<Engine::Text> _mainNameText;
  Engine::Ref<Engine::Text> _nameText;
  Engine::Ref<Engine::Text> _idText;
  Engine::Ref<ProfileSelectUI> _profileSelectUI;
  Engine::Ref<Engine::GameObject> _profileSelectObj;
  Engine::Ref<Engine::GameObject> _accountModifiyUIBlueprint;
  Engine::Ref<RecommendMenuUI> recommenderMenuUI;

  AccountManagerUI() = default;
  AccountManagerUI(const AccountManagerUI& other) = default;

  // The live container, made (and given this page as its owner) when there is none; null without
  // a template.
  AccountModifyUI* AccountModifiyUI();
  AccountModifyUI* LiveAccountModifyUI() const;

  void UpdateAccount();
  void OnClickShowEditProfileImg();
  void OnCloseEditProfileImg();
  void OnClickEditConfirm();
  void OnClickChangeNameButton();
  void OnClickChangeIDButton();
  void OnClickChangePasswordButton();
  void OnClickRecommenderButton();
  Engine::Task<> RegistRecommend(std::optional<std::int32_t> recommendUserSeq);

  void Awake() override;
  void Start() override { UpdateAccount(); }
  void OnDisable() override { OnCloseEditProfileImg(); }

  // The page's rows and buttons under root, which the caller has given this component.
  static void BuildInto(Engine::GameObject& root, AccountManagerUI* page);

 private:
  Engine::Ref<AccountModifyUI> _accountModifiyUI;
};

}  // namespace Plimora
