/*
 * Holds back lobby start-up until the resource bundles are loaded. Process starts one coroutine
 * that fetches the list hash, waits for _confirmed, loads the bundles, stores the hash and then
 * ends the gate. Callbacks from ResourceManager and from popups do not resume that coroutine
 * themselves: they set flags that it polls or checks after the load. A failure leaves the gate
 * unfinished, and the retry popup leads out through a scene change. Whoever waits learns of the
 * end through the event, the queued actions or the task, in that order.
 */
#include "plimora/lobby/AssetDownloadUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

Engine::Task<> AssetDownloadUI::Process() {
  taskCompletionSource.emplace();
  Engine::Task<> task = taskCompletionSource->GetTask();
  // A gate runs its chain once; a repeated call does not start a second one.
  if (!_started) {
    _started = true;
    StartCoroutine(DownloadChain());
  }
  return task;
}

Engine::Routine AssetDownloadUI::DownloadChain() {
  // Listening begins before the first request, so a failure of the list itself already reaches
  // OnNetworkError.
  Subscribe();
  ResourceManager* resources = ResourceManager::Instance();
  _hash.clear();
  // The replies can arrive after the panel is destroyed. Each callback tests this reference before
  // it touches a member.
  Engine::Ref<AssetDownloadUI> self(this);
  resources->StartGetResouceVersionRoutine([self](const std::string& hash) {
    if (!self) return;
    self->_hash = hash;
    self->_hashArrived = true;
    // HasKey keeps a first run apart from a matching hash: with nothing stored, the question is
    // asked whatever GetString returns for a missing key.
    if (Engine::PlayerPrefs::HasKey(kDownloadHashKey) && Engine::PlayerPrefs::GetString(kDownloadHashKey) == hash) {
      self->_confirmed = true;
      return;
    }
    // The size is requested only for a changed list, as the question is the one place that shows
    // it.
    ResourceManager::Instance()->StartGetResouceSizeRoutine([self](std::uint64_t bytes) {
      if (self) self->AskForDownload(bytes);
    });
  });
  // _confirmed comes from a matching hash or from the confirm button. If the list request fails,
  // neither happens and the chain stays here until the scene change.
  co_await Engine::WaitUntil([this] { return _confirmed; });
  co_await resources->LoadAssetBundles();
  // A failed download leaves bundles missing: storing the hash would skip the question next time,
  // and completing would let the start run without them. The retry popup is the only way on.
  if (_mustQuit || _failed) {
    Engine::Debug::LogWarning("AssetDownloadUI: the bundle download did not finish; waiting for the retry");
    co_return;
  }
  // The hash is written after the load, so a run that stops halfway still finds the old value and
  // asks again.
  Engine::PlayerPrefs::SetString(kDownloadHashKey, _hash);
  // A failed save is logged and the gate still ends, because the bundles are already loaded.
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("AssetDownloadUI: the download hash was not saved: " + saved.ToString());
  // From here on a load failure elsewhere no longer raises this gate's retry popup. The failure
  // path above skips this call and leaves the listeners to OnDestroy.
  Unsubscribe();
  co_await Engine::NextFrame();
  EndGate();
}

// Shows the size and returns at once; the answer travels back through _confirmed, which the
// waiting chain polls.
void AssetDownloadUI::AskForDownload(std::uint64_t bytes) {
  using namespace UI;
  Engine::Ref<AssetDownloadUI> self(this);
  PlimoraUIPopupBase* popup = PlimoraUIManager::Instance().RequestGetPopup(kQuestionPopupName);
  auto* confirm = dynamic_cast<PlimoraUIConfirmPopup*>(popup);
  if (!confirm) {
    // Without its template the question cannot be answered; the gate keeps waiting.
    if (popup) Engine::Debug::LogWarning("AssetDownloadUI: the download question has no confirm button");
    return;
  }
  confirm | setContent(SizeText(bytes)) | addConfirmButtonClicked([self] {
    if (self) self->_confirmed = true;
  });
  confirm->Show();
}

void AssetDownloadUI::Subscribe() {
  ResourceManager* resources = ResourceManager::Instance();
  Engine::Ref<AssetDownloadUI> self(this);
  // The order matters: Unsubscribe pairs each handle with its event by index.
  _handles = {resources->OnStartFetchAssetBundles.Add([self] {
                if (self) self->OnStartFetch();
              }),
              resources->OnFailLoadAssetBundles.Add([self] {
                if (self) self->OnNetworkError();
              }),
              resources->OnFailDownloadBundles.Add([self] {
                if (self) self->OnNetworkError();
              })};
}

void AssetDownloadUI::Unsubscribe() {
  ResourceManager* resources = ResourceManager::GetInstance();
  // The size check makes a second call harmless, as when OnDestroy follows a finished chain. The
  // manager may be gone by then, so null is allowed too.
  if (resources && _handles.size() == 3) {
    resources->OnStartFetchAssetBundles.Remove(_handles[0]);
    resources->OnFailLoadAssetBundles.Remove(_handles[1]);
    resources->OnFailDownloadBundles.Remove(_handles[2]);
  }
  _handles.clear();
}

// Runs when a fetch really starts. With the bundles already held the bar therefore stays hidden.
void AssetDownloadUI::OnStartFetch() {
  SetBarShown(true);
  _isDownloading = true;
}

void AssetDownloadUI::OnNetworkError() {
  // Set before the popup checks, so that the chain stops even if no popup can be made.
  _failed = true;
  // The list and a bundle can both fail in one attempt; one retry question is enough.
  if (_errorPopup) return;
  using namespace UI;
  Engine::Ref<AssetDownloadUI> self(this);
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                setContent(kNetworkErrorText) | setConfirmButtonText(kRetryText) |
                                addConfirmButtonClicked([self] {
                                  if (self) self->_mustQuit = true;
                                  ChangeSceneHelper::CleanupObjectsAndChangeScene(kStartSceneName);
                                });
  if (!popup) return;
  _errorPopup = popup;
  popup->Show();
}

// Ends the gate in a fixed order: bar hidden, flag set, event, queued actions, task.
void AssetDownloadUI::EndGate() {
  _isDownloading = false;
  SetBarShown(false);
  // Set before anyone is told. An action passed to InvokeOrAddOnDownloadCompleted by a listener
  // then runs at once instead of joining the queue.
  _isDownloadCompleted = true;
  OnDownloadCompleted.Invoke();
  // An action may queue another; it runs too, after the ones before it.
  for (std::size_t i = 0; i < onDownloadCompletedActions.size(); ++i) {
    // Moved into a local, the action stays alive while it runs, even if the vector changes under
    // it.
    std::function<void()> action = std::move(onDownloadCompletedActions[i]);
    if (action) action();
  }
  onDownloadCompletedActions.clear();
  // Last, so that code awaiting Process continues after the event and the queued actions have run.
  if (taskCompletionSource) taskCompletionSource->TrySetResult();
}

void AssetDownloadUI::InvokeOrAddOnDownloadCompleted(std::function<void()> action) {
  if (!action) return;
  if (_isDownloadCompleted) return action();
  onDownloadCompletedActions.push_back(std::move(action));
}

void AssetDownloadUI::ShowUI() {
  if (!_isDownloadCompleted) SetBarShown(true);
}

void AssetDownloadUI::HideUI() {
  if (!_isDownloadCompleted) SetBarShown(false);
}

void AssetDownloadUI::SetBarShown(bool shown) {
  if (progressBar) progressBar->SetActive(shown);
  if (progressFill) progressFill->gameObject()->SetActive(shown);
}

void AssetDownloadUI::LateUpdate() {
  // Progress is read in the span between OnStartFetch and EndGate, when _isDownloading is true.
  if (!_isDownloading || !progressFill) return;
  if (ResourceManager* resources = ResourceManager::GetInstance())
    progressFill->SetFillAmount(resources->DownloadProgress());
}

void AssetDownloadUI::OnDestroy() { Unsubscribe(); }

// Shifting by 20 divides by 1048576 and drops the rest: 3145727 bytes give 2MB.
std::string AssetDownloadUI::SizeText(std::uint64_t bytes) { return std::to_string(bytes >> 20) + "MB"; }

std::string AssetDownloadUI::RemainTimeText(std::uint64_t seconds) {
  // For 3725 s: h = 1, m = 125 / 60 = 2, r = 3725 - 3600 - 120 = 5. For 3601 s, m is 0 and its
  // part is left out.
  const std::uint64_t h = seconds / 3600;
  const std::uint64_t m = (seconds - 3600 * h) / 60;
  const std::uint64_t r = seconds - 3600 * h - 60 * m;
  std::string text;
  // The hour and minute parts bring their own trailing space, so 60 s gives "1분 " with the space
  // kept.
  if (seconds >= 3600) text += std::to_string(h) + "시간 ";
  if (m != 0) text += std::to_string(m) + "분 ";
  if (r != 0) text += std::to_string(r) + "초";
  return text;
}

std::string AssetDownloadUI::RemainTimeLine(std::uint64_t seconds) {
  const std::string duration = RemainTimeText(seconds);
  return duration.empty() ? std::string() : "남은 다운로드 시간은 " + duration + " 입니다.";
}

void AssetDownloadUI::RegisterTemplates() {
  // The last part of this path is kQuestionPopupName, the name AskForDownload requests.
  UI::UIBlueprints::AddLocalPopup(kQuestionPopupPath, [](Engine::GameObject& root) {
    // This must come first: it builds the Box and Lines objects that are looked up below.
    UI::UIBlueprints::BuildCommonPopup(root);
    // The content is the size alone: the question stands above it.
    Engine::Transform* box = root.transform()->Find("Box");
    Engine::Text* question = UI::UIBuild::MakeLabel("Question", box, std::string(kQuestionText), {720, 60});
    UI::UIBuild::Place(*question->gameObject(), {720, 60}, {0, -55}, {0.5f, 1}, {0.5f, 1});
    UI::UIBuild::Place(*box->Find("Lines")->gameObject(), {720, 220}, {0, -10});
    question->SetColor(Engine::Color::black());
  });
}

void AssetDownloadUI::BuildInto(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* gate = root.AddComponent<AssetDownloadUI>();
  Engine::RectTransform* bar = UI::UIBuild::Child("ProgressBar", root.transform(), {0, 12}, {0, -6}, {0, 1}, {1, 1});
  UI::UIBuild::Fill(*bar->gameObject(), Engine::Color(0.85f, 0.85f, 0.85f, 1));
  Engine::RectTransform* fillRect = UI::UIBuild::StretchChild("ProgressFill", bar);
  Engine::Image* fill = UI::UIBuild::Fill(*fillRect->gameObject(), Engine::Color(0.33f, 0.6f, 1, 1));
  // As a horizontally filled image, the bar grows through its fill amount alone, which LateUpdate
  // sets; its rectangle keeps its size.
  fill->SetType(Engine::Image::Type::Filled);
  fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  gate->progressBar = bar->gameObject();
  gate->progressFill = fill;
  bar->gameObject()->SetActive(false);
}

}  // namespace Plimora
