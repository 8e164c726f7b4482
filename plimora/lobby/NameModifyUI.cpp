/*
 * Runs the confirm button as one coroutine: the duplicate check, then setting the name, then the
 * popup, the organisation reload and the word to the owning container. A taken name or a failed
 * call ends the run before the next step.
 */
#include "plimora/lobby/NameModifyUI.h"

#include <memory>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AccountModifyUI.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/CommonPopups.h"

namespace Plimora {

void NameModifyUI::Awake() { _owner = GetComponentInParent<AccountModifyUI>(true); }

Engine::Task<> NameModifyUI::OnConfirmButtonClicked() {
  // The page can be destroyed while a server call is awaited, so self is tested after each
  // co_await before a member is touched.
  Engine::Ref<NameModifyUI> self(this);
  const std::string nickname =
      _nameModifyUI && _nameModifyUI->InputField() ? _nameModifyUI->InputField()->text() : std::string();
  // A transport failure reaches us twice, through the error action and as no answer; one popup.
  auto troubled = std::make_shared<bool>(false);
  Network::OnErrorAction onError = [self, troubled] {
    *troubled = true;
    if (self) self->OnServerTrouble();
  };
  const std::optional<bool> taken =
      co_await Network::MiboNetworkManager::Instance().DuplicateNicknameYn(nickname, std::move(onError));
  if (!self) co_return;
  if (!taken) {
    // With the flag set, onError has already dealt with the failure; an empty answer without it
    // gets its popup here.
    if (!*troubled) OnServerTrouble();
    co_return;
  }
  if (*taken) {
    if (_nameModifyUI) _nameModifyUI->SetInfoText(std::string(StringDefine::DUPLICATED_NICKNAME));
    co_return;
  }
  const bool set = co_await AuthHelper::SetNickname(nickname);
  if (!self) co_return;
  if (!set) {
    OnServerTrouble();
    co_return;
  }
  CommonPopups::Show(StringDefine::SUCCESS_CHANGE_NICKNAME);
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  if (_owner) _owner->OnSuccessChangeNickname();
}

void NameModifyUI::OnBackButtonClicked() {
  if (_owner) _owner->CloseModifyUI();
}

void NameModifyUI::OnServerTrouble() { CommonPopups::Show(StringDefine::SERVER_TROUBLE); }

}  // namespace Plimora
