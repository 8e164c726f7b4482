/*
 * Sends the user out of the home by leaving the exit as the way on and marking it in the button
 * row and in the room. Starting the content sets up the row and the hint, listens for a scene load
 * and starts a coroutine that adds the arrows once the exits exist. The first scene load to start
 * ends the content, which detaches the listener and gives picking back.
 */
#include "plimora/lobby/GoTownTutorialContent.h"

#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {

void GoTownTutorialContent::AssginNecessaryObj() {
  TutorialContent::AssginNecessaryObj();
  AddOverlayToHideSet();
}

void GoTownTutorialContent::StartContent() {
  TutorialContent::StartContent();
  SetControllerEnable(true);
  SetPicking(false);
  if (UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance()) {
    // The row is cleared first and the exit shown second, since the previous contents may have
    // left other buttons on or the exit hidden.
    row->DeactiveAllButtons();
    row->ShowExitHome();
    Engine::Button* exit = row->ExitButton();
    // Calls the guide directly, so it shows even when its key was already seen in this run.
    if (GuideUI* guide = exit ? exit->GetComponentInChildren<GuideUI>(true) : nullptr) guide->ShowGuide();
  }
  _goTownGuide = Engine::GameObject::Find(kTownGuideName);
  if (Engine::GameObject* guide = _goTownGuide.get(); guide && guide->transform()->childCount() > 0)
    guide->transform()->GetChild(0)->gameObject()->SetActive(true);
  // A second start would otherwise overwrite the handle and leave the first listener attached for
  // good.
  StopListening();
  _startLoadHandle = SceneChangeManager::Instance()->OnStartLoadScene.Add(
      [self = Engine::Ref<GoTownTutorialContent>(this)] {
        if (self) self->EndContent();
      });
  ShowExplain(_goTownText.get(), "Wendle 가이드요정 님비가 찾아왔어요! 현관으로 이동해서 타운으로 나가보세요.");
  StartCoroutine(PointAtExits());
}

// The home builds its exits after the scene has loaded, and they hide themselves on their first
// frame while a tutorial runs: the arrows wait for both. A home whose list of exits is empty still
// points at the exit its space holds.
Engine::Routine GoTownTutorialContent::PointAtExits() {
  co_await Engine::WaitUntil([] { return HomeManager::Instance() && HomeManager::Instance()->IsInitialized(); });
  co_await Engine::NextFrame();
  // Looked up again after the waits, because the home may have gone in the meantime.
  HomeManager* home = HomeManager::Instance();
  if (!home) co_return;
  std::vector<HomeExit*> exits = home->Exits();
  if (exits.empty()) {
    ZARARezaz::XRSpaceStructure* space = home->XRSpaceStructure();
    if (HomeExit* exit = space ? space->GetComponentInChildren<HomeExit>(true) : nullptr) exits.push_back(exit);
  }
  for (HomeExit* exit : exits) {
    // Shows the exit again after it hid itself, so that the arrow does not point at nothing.
    exit->SetActiveHomeExit(true);
    MakeArrowOver(exit->transform(), true);
  }
}

// Sets no progress: the home stays at 2, and the load of the town picks the next content.
void GoTownTutorialContent::EndContent() {
  TutorialContent::EndContent();
  StopListening();
  HideExplain(_goTownText.get());
  SetPicking(true);
}

void GoTownTutorialContent::StopListening() {
  // Also runs on destruction, when the scene manager may be gone, hence the null check that
  // StartContent does without.
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance()) scenes->OnStartLoadScene.Remove(_startLoadHandle);
  _startLoadHandle = 0;
}

}  // namespace Plimora
