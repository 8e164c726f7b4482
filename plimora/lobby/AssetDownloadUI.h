// AssetDownloadUI: the lobby's download gate: it fetches the resource bundles beside the sign-in,
// asks before a download when the server's resource list changed since the last completed one
// (remembered by its hash text under "downloadHash"), shows a thin progress bar, offers only the
// retry after a network error, and tells everyone who waits when the bundles are in. A managed panel
// of the lobby scene's canvas; its download chain runs on it, so the panel stays active while the
// chain runs. Main thread only.
//
//   auto* gate = PlimoraUIManager::Instance().RequestGetUI<AssetDownloadUI>(true);
//   gate->Process().Forget();
//   gate->InvokeOrAddOnDownloadCompleted([] { EnableStart(); });
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class AssetDownloadUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kDownloadHashKey = "downloadHash";
  static constexpr const char* kQuestionPopupName = "AssetBundleDownloadPopup";
  static constexpr const char* kQuestionPopupPath = "_Local/Blueprints/UI/Popup/AssetBundleDownloadPopup";
  static constexpr std::string_view kQuestionText = "웬들 타운에 필요한 데이터를 내려받습니다.";
  static constexpr const char* kNetworkErrorText = "Wendle로 이동하려면\n네트워크 연결이 필요합니다";
  static constexpr const char* kRetryText = "재시도";
  static constexpr const char* kStartSceneName = "MiboIntro";

  // Set on the template.
  Engine::Ref<Engine::GameObject> progressBar;
  Engine::Ref<Engine::Image> progressFill;

  // Raised once, when the gate ends.
  Engine::Event<> OnDownloadCompleted;

  AssetDownloadUI() = default;
  // Listeners and the running chain belong to the original.
  AssetDownloadUI(const AssetDownloadUI& other)
      : UI::PlimoraUIPanelBase(other), progressBar(other.progressBar), progressFill(other.progressFill) {}

  bool IsDownloadCompleted() const { return _isDownloadCompleted; }
  bool IsDownloading() const { return _isDownloading; }

  // Starts the download chain; completes when the gate has ended (never after a failure).
  Engine::Task<> Process();
  // At once when the gate has ended, else once at its end, in the order queued. Null is ignored.
  void InvokeOrAddOnDownloadCompleted(std::function<void()> action);
  // Both do nothing once the gate has ended.
  void ShowUI();
  void HideUI();

  void LateUpdate() override;
  void OnDestroy() override;

  // "{0}MB" with the size in whole MiB, rounded down.
  static std::string SizeText(std::uint64_t bytes);
  // Hours, minutes and seconds left, each part only when it counts; empty for 0 s.
  static std::string RemainTimeText(std::uint64_t seconds);
  // "남은 다운로드 시간은 {0} 입니다." with RemainTimeText; empty when that text is.
  static std::string RemainTimeLine(std::uint64_t seconds);

  // The question popup's template, listed in the built-in UI data. Before the UI manager is made.
  static void RegisterTemplates();
  // The panel under root: the bar and its fill at the top of the screen, hidden.
  static void BuildInto(Engine::GameObject& root);

 private:
  Engine::Routine DownloadChain();
  void Subscribe();
  void Unsubscribe();
  void OnStartFetch();
  void OnNetworkError();
  void AskForDownload(std::uint64_t bytes);
  void SetBarShown(bool shown);
  void EndGate();

  std::optional<Engine::TaskCompletionSource<>> taskCompletionSource;
  std::vector<std::function<void()>> onDownloadCompletedActions;
  std::vector<Engine::EventHandle> _handles;
  Engine::Ref<UI::PlimoraUIPopupBase> _errorPopup;
  std::string _hash;
  bool _hashArrived = false;
  bool _confirmed = false;
  bool _failed = false;
  bool _mustQuit = false;
  bool _isDownloadCompleted = false;
  bool _isDownloading = false;
  bool _started = false;
};

}  // namespace Plimora
