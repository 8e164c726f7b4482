/*
 * Keeps one loading canvas alive and drives it with two coroutines, one raising the alpha and one
 * lowering it. The two coroutine handles and _isFaded together decide whether the canvas may be
 * deactivated, so the order in which the routines set and clear them matters. Network requests
 * wait in a locked one-entry slot that Update empties on the main thread. Timed pictures and the
 * indicator share the same show and hide helpers as the fades.
 */
#include "plimora/core/LoadingUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

Engine::Ref<LoadingUI>& Live() {
  static Engine::Ref<LoadingUI> instance;
  return instance;
}

}  // namespace

// Members are listed by hand because the unique_ptr queue rules out a defaulted copy. Whatever is
// not listed starts from its in-class initialiser, so a new field that must carry over from the
// template has to be added here.
LoadingUI::LoadingUI(const LoadingUI& other)
    : Behaviour(other),
      _canvsGroup(other._canvsGroup),
      _sceneMoveLoading(other._sceneMoveLoading),
      _networkLoading(other._networkLoading),
      _tempLoading(other._tempLoading),
      _introLoadingAni(other._introLoadingAni),
      _loadSprites(other._loadSprites),
      _newLoadingImg(other._newLoadingImg),
      _nowLoading(other._nowLoading) {}

LoadingUI* LoadingUI::Instance() {
  if (LoadingUI* live = Live().get()) return live;
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
  const LoadingUI* blueprint = Engine::Resources::Load<LoadingUI>(kBlueprint);
  if (!blueprint) {
    Engine::Debug::LogError(std::string("LoadingUI: the template ") + kBlueprint + " has no loading canvas");
    return nullptr;
  }
  LoadingUI* ui = Engine::Instantiate(blueprint);
  Live() = ui;
  Engine::DontDestroyOnLoad(ui->gameObject());
  ui->gameObject()->SetActive(false);
  return ui;
}

void LoadingUI::Awake() { Live() = this; }

// MiboHome gives 2 and an unknown name gives 0, the default picture. No name gives 3.
int LoadingUI::GetLoadingSpriteFromSceneName(std::string_view sceneName) {
  static constexpr std::array<std::string_view, 5> kTowns = {"MiboTown", "MiboLobby", "MiboIntro", "DownTown",
                                                              "RoadEducationTown"};
  for (std::string_view town : kTowns)
    if (sceneName == town) return 1;
  if (sceneName == "MiboHome") return 2;
  if (sceneName == "BumpyraceIngame" || sceneName == "TugOfWarIngame") return 4;
  return 0;
}

// ---- fades --------------------------------------------------------------------------------------

void LoadingUI::FadeIn(int sceneIdx, std::function<void()> OnFinishFadeIn) {
  _isFadeStarted = false;
  _isFaded = false;
  // A new fade-in supersedes a fade-out still running, which would otherwise take the new
  // picture down when it ends; whoever waits for that fade-out hears that it is over.
  if (_fadeOutCo) {
    // The handle is emptied along with the stop, because FadeOut and HideLoading read a set handle
    // as a fade-out in progress.
    StopCoroutine(std::exchange(_fadeOutCo, {}));
    RunFadeOutFinishes();
  }
  SetActive(_networkLoading, false);
  SetLoadingImg(sceneIdx);
  ShowLoading(_sceneMoveLoading.get());
  _fadeInCo = StartCoroutine(FadeInRoutine(std::move(OnFinishFadeIn)));
  _nowLoading = true;
}

Engine::Routine LoadingUI::FadeInRoutine(std::function<void()> onFinish) {
  float elapsed = 0;
  _isFadeStarted = true;
  while (elapsed < kFadeSeconds) {
    // The alpha is the elapsed seconds themselves, capped at the end, which spans 0 to 1 only
    // because kFadeSeconds is 1. Frames of 0.05 s raise it by 0.05 each.
    elapsed += Engine::Time::deltaTime();
    SetAlpha(elapsed < kFadeSeconds ? elapsed : kFadeSeconds);
    co_await Engine::NextFrame();
  }
  // Set before the callback so that it already sees IsFaded. The handle is cleared after the
  // callback, so a FadeOut requested inside it still finds the fade-in registered and waits for it
  // to end.
  _isFaded = true;
  if (onFinish) onFinish();
  _fadeInCo = {};
}

void LoadingUI::FadeOut(std::function<void()> OnFinishFadeOut) {
  if (!gameObject()->activeInHierarchy()) {
    // Nothing is shown, so there is nothing to fade.
    _isFadeStarted = false;
    _isFaded = false;
    _nowLoading = false;
    if (OnFinishFadeOut) OnFinishFadeOut();
    return;
  }
  // Queued before the routine starts, so that the routine finds it. Callbacks of joined requests
  // run together, in the order they were made.
  if (OnFinishFadeOut) _fadeOutFinishes.push_back(std::move(OnFinishFadeOut));
  // A second request joins the fade-out already under way.
  if (!_fadeOutCo) _fadeOutCo = StartCoroutine(FadeOutRoutine());
}

void LoadingUI::RunFadeOutFinishes() {
  // The list is moved out first, so a callback that queues another one does not change the vector
  // being walked.
  auto finishes = std::exchange(_fadeOutFinishes, {});
  for (auto& finish : finishes) finish();
}

Engine::Routine LoadingUI::FadeOutRoutine() {
  float timeLeft = kFadeSeconds;
  if (_fadeInCo) {
    // A named awaiter: g++ 12 destroys the temporaries of a co_await operand twice.
    auto fadeInOver = Engine::WaitUntil([this] { return !_fadeInCo; });
    co_await fadeInOver;
  }
  while (timeLeft > 0) {
    timeLeft -= Engine::Time::deltaTime();
    SetAlpha(timeLeft > 0 ? timeLeft : 0);
    co_await Engine::NextFrame();
  }
  // Both flags drop before the callbacks run, so a callback sees the canvas as no longer faded.
  _isFadeStarted = false;
  _isFaded = false;
  RunFadeOutFinishes();
  // Still registered here, so the canvas itself stays up at alpha 0.
  HideLoading(_sceneMoveLoading.get());
  _fadeOutCo = {};
  _nowLoading = false;
  if (_introLoadingAni && _introLoadingAni->activeSelf()) _introLoadingAni->SetActive(false);
}

void LoadingUI::ShowIntroLoadingAni() {
  ShowLoading(_sceneMoveLoading.get());
  SetActive(_introLoadingAni, true);
  // No routine runs here, so the flags are set by hand. _isFaded is what stops HideLoading from
  // deactivating the canvas under this picture.
  _isFadeStarted = true;
  _isFaded = true;
  _nowLoading = true;
}

Engine::Task<> LoadingUI::ShowTempLoadingImage(float duration) {
  // The canvas may be destroyed during the delay, so the code after the await goes through this
  // reference and checks it first.
  Engine::Ref<LoadingUI> self(this);
  const int index = GetLoadingSpriteFromSceneName(Engine::SceneManager::GetActiveScene().name());
  if (_tempLoading && index < static_cast<int>(_loadSprites.size())) _tempLoading->SetSprite(_loadSprites[index]);
  ShowLoading(_tempLoading ? _tempLoading->gameObject() : nullptr);
  // The cast drops fractions of a millisecond: 0.0625 s becomes 62 ms.
  const auto milliseconds = static_cast<std::int64_t>(duration * 1000);
  auto shown = Engine::Delay(static_cast<double>(milliseconds) / 1000);
  co_await shown;
  if (self) self->HideLoading(self->_tempLoading ? self->_tempLoading->gameObject() : nullptr);
}

// ---- showing and hiding -------------------------------------------------------------------------

void LoadingUI::ShowLoading(Engine::GameObject* obj) {
  // Overrides the alpha even in mid-fade; a running fade sets its own value again on its next
  // step.
  SetAlpha(1);
  gameObject()->SetActive(true);
  if (obj != nullptr) obj->SetActive(true);
}

void LoadingUI::HideLoading(Engine::GameObject* obj) {
  // The canvas goes down only when no fade runs and no faded-in picture is up. Otherwise hiding a
  // small part such as the indicator would take the scene picture with it.
  if (!_fadeInCo && !_fadeOutCo && !_isFaded) gameObject()->SetActive(false);
  if (obj != nullptr) obj->SetActive(false);
}

void LoadingUI::SetLoadingImg(int sceneIdx) {
  if (sceneIdx == -1 || !_newLoadingImg) return;
  const int index = GetLoadingSpriteFromSceneName(Utility::GetSceneNameByBuildId(sceneIdx));
  if (index < static_cast<int>(_loadSprites.size())) _newLoadingImg->SetSprite(_loadSprites[index]);
}

void LoadingUI::SetAlpha(float alpha) {
  if (_canvsGroup) _canvsGroup->SetAlpha(alpha);
}

void LoadingUI::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// ---- network indicator --------------------------------------------------------------------------

void LoadingUI::ShowNetworkLoading() {
  // Without a fade, a scene picture left active would reappear when ShowLoading sets the alpha to
  // 1.
  if (!_fadeInCo && !_fadeOutCo && !_isFaded) SetActive(_sceneMoveLoading, false);
  ShowLoading(_networkLoading.get());
  _nowLoading = true;
}

void LoadingUI::HideNetworkLoading() {
  HideLoading(_networkLoading.get());
  _nowLoading = false;
}

void LoadingUI::DeferShowHideNetworkLoading(bool show) {
  {
    std::lock_guard lock(_deferredCommands->mutex);
    _deferredCommands->command = show;
  }
  // Update does not run on an inactive canvas, so a show has to wake it. A hide touches only the
  // locked slot.
  if (show) gameObject()->SetActive(true);
}

bool LoadingUI::IsNetworkLoadingShown() const { return _networkLoading && _networkLoading->activeInHierarchy(); }

void LoadingUI::Update() {
  std::optional<bool> command;
  {
    std::lock_guard lock(_deferredCommands->mutex);
    // Takes the request and empties the slot in one step, so each request is applied once. The
    // lock is released before any object is touched.
    command = std::exchange(_deferredCommands->command, std::nullopt);
  }
  if (!command) return;
  if (*command) {
    ShowNetworkLoading();
  } else {
    // Unlike HideNetworkLoading, this leaves the canvas itself active.
    SetActive(_networkLoading, false);
    _nowLoading = false;
  }
}

}  // namespace Plimora
