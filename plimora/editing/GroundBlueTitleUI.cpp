/*
 * Binds a name tag to one plot, keeps its text in step with the plot's name, and passes a tap on
 * to the shared settings panel.
 */
#include "plimora/editing/GroundBlueTitleUI.h"

#include "plimora/editing/GroundSettingUI.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void GroundBlueTitleUI::Init(MiboGround* ground) {
  _targetGround = ground;
  InitPlaceHolder(kPlaceHolder);
  SetName(ground ? ground->GroundName() : std::string());
}

void GroundBlueTitleUI::Update() {
  // Polled, so a name set in the panel reaches the tag without a callback; SetName runs only while
  // the two differ.
  if (_targetGround && _targetGround->GroundName() != Name()) SetName(_targetGround->GroundName());
}

// Visitors and shared sessions only look at the plots.
void GroundBlueTitleUI::ShowGroundSettingUI(std::function<void()> onFinish) {
  const SessionManager* sessions = SessionManager::Instance();
  if (!_targetGround || sessions->Mode() == SessionManager::SessionMode::Guest || !sessions->IsShutdown()) return;
  if (GroundSettingUI* panel = GroundSettingUI::Instance())
    panel->StartGroundSetting(_targetGround.get(), std::move(onFinish));
}

void GroundBlueTitleUI::OnClickButton() {
  BlueTitleUIBase::OnClickButton();
  // The empty callback means nothing further happens here when the panel closes.
  ShowGroundSettingUI({});
}

}  // namespace Plimora
