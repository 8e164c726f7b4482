/*
 * Fades a hint in and out by changing the alpha of its canvas group a little each frame. The first
 * frame decides whether the guide shows by itself and records its key, while a direct show skips
 * those rules. The stored coroutine handle doubles as the "is fading" state, so it is cleared
 * wherever a fade ends or is stopped.
 */
#include "plimora/lobby/GuideUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {

std::vector<std::string>& GuideUI::ViewedGuide() {
  static std::vector<std::string> viewed;
  // Runs once, on the first call, and registers a hook that empties the list whenever the engine
  // resets. The comma expression only gives the static a value.
  static const bool hooked = (Engine::AddResetHook([] { viewed.clear(); }), true);
  (void)hooked;
  return viewed;
}

bool GuideUI::HasGuideKey(const std::string& targetGuideKey) {
  const std::vector<std::string>& viewed = ViewedGuide();
  return std::find(viewed.begin(), viewed.end(), targetGuideKey) != viewed.end();
}

void GuideUI::Awake() { PrepareCanvasGroup(*this, _canvasGroup); }

void GuideUI::Start() {
  if (!_isStartShow) return;
  if (_tutorialdontStartShow && TutorialManager::IsRunning()) return;
  // An empty key counts as a key like any other, so of several guides without one just the first
  // shows. A guide turned away in these checks stays active but invisible, as Awake set its alpha
  // to 0.
  if (HasGuideKey(_guideKey)) return;
  ShowGuide();
  ViewedGuide().push_back(_guideKey);
}

void GuideUI::ShowGuide() {
  // Restarts from alpha 0 and stops a running fade, so two coroutines never work on the same
  // group.
  StopFade();
  gameObject()->SetActive(true);
  _fadeinoutRoutine = StartCoroutine(FadeInOut(_canvasGroup, [self = Engine::Ref<GuideUI>(this)] {
    if (!self) return;
    // The handle is cleared before the object is hidden: OnDisable then sees no fade and does not
    // stop the coroutine that is running this very callback.
    self->_fadeinoutRoutine = {};
    self->gameObject()->SetActive(false);
  }));
}

void GuideUI::StopFade() {
  if (_fadeinoutRoutine) StopCoroutine(_fadeinoutRoutine);
  _fadeinoutRoutine = {};
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0);
}

void GuideUI::OnDisable() {
  if (_fadeinoutRoutine) StopFade();
}

// Alpha changes by 1 per second: at 50 frames a second each step is 0.02, so a full fade takes 50
// frames. The clamps make the loops end at exactly 1 and 0. If the group goes away the loops end,
// but the hold and `onFaded` still run.
Engine::Routine GuideUI::FadeInOut(Engine::Ref<Engine::CanvasGroup> group, std::function<void()> onFaded) {
  while (group && group->alpha() < 1) {
    group->SetAlpha(std::min(1.0f, group->alpha() + Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(GUIDE_PERIOD_SEC);
  while (group && group->alpha() > 0) {
    group->SetAlpha(std::max(0.0f, group->alpha() - Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
  onFaded();
}

// Fills in the caller's field when it is empty, preferring a group already on the object over
// adding a second one.
void GuideUI::PrepareCanvasGroup(Engine::Behaviour& owner, Engine::Ref<Engine::CanvasGroup>& group) {
  if (!group) {
    Engine::GameObject* object = owner.gameObject();
    Engine::CanvasGroup* found = object->GetComponent<Engine::CanvasGroup>();
    group = found ? found : object->AddComponent<Engine::CanvasGroup>();
  }
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0);
}

}  // namespace Plimora
