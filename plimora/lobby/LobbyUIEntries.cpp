// The lobby panel's entries into other subsystems: the member screens' friends view and the
// education start panel with its way into the class list.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RoadEducationClassInfo.h"
#include "plimora/education/RoadEducationDecorateInfo.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/REStartButtonPanel.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void LobbyUI::OnInviteButtonClicked() {
  // Without a member screen the click does nothing.
  if (MemberManagerUI* screen = MemberManagerUI::FindOrCreate()) screen->OnClickGuestViewBtn();
}

void LobbyUI::LoadRoadEducationButton() {
  // The old panel goes and its reference is cleared before the load, so a failed load leaves no
  // panel and not an outdated one.
  if (reStartButtonPanel) Engine::Destroy(reStartButtonPanel->gameObject());
  reStartButtonPanel = nullptr;
  Engine::GameObject* blueprint =
      ResourceManager::Load<Engine::GameObject>(REStartButtonPanel::kBlueprint, ".blueprint");
  // Either missing part ends in the same warning, before anything is instantiated.
  if (!blueprint || !startButtonPanelRoot) {
    Engine::Debug::LogWarning("LobbyUI: no education start panel to load");
    return;
  }
  Engine::GameObject* made = Engine::Instantiate(blueprint, startButtonPanelRoot.get());
  REStartButtonPanel* panel = made->GetComponent<REStartButtonPanel>();
  if (!panel) return;
  // Kept so that the next call can find and destroy this panel.
  reStartButtonPanel = panel;
  if (panel->button) {
    // The button belongs to the loaded panel but the handler to the lobby, so the listener tests a
    // Ref and a click after the lobby has gone does nothing.
    panel->button->onClick.AddListener([self = Engine::Ref<LobbyUI>(this)] {
      if (self) self->OnClickREStartButton();
    });
  }
  // Shown last, once the reference is stored and the click is bound.
  panel->Show();
}

void LobbyUI::OnClickREStartButton() { UI::PlimoraUIManager::Instance().RequestGetUI<RERoomListManagerUI>(true); }

void LobbyUI::Test_OnClickMultiSession() {
  // The class is described by hand and not fetched from the class list; members not set here keep
  // their defaults.
  RoadEducationClassInfo info;
  info.teacherSeqNo = 1001;
  info.teacherNickname = "테스트 선생님";
  info.className = "테스트 교실";
  info.sessionName = "TEST_CLASS_1001";
  info.educationTownSceneName = "RoadEducationTown";
  SessionManager::Instance()->GoToRoadEducationTown(info);
}

void LobbyUI::Test_OnClickSingle() {
  RoadEducationDecorateInfo info;
  info.educationTownSeqNo = 1;
  info.educationTownName = "테스트 교육 타운";
  info.educationTownFilePath = "EducationTown/EducationTown_1.json";
  info.educationTownSceneName = "RoadEducationTown";
  // The filled record goes straight to the town, past the class list screen.
  RoadEducationTown::StartDecorate(info);
}

}  // namespace Plimora
