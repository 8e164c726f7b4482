// PlimoraUIManager: the one object through which every feature finds, opens and closes panels (by
// type or by object name), makes popups from templates on the popup canvas, keeps the open popups
// and shows toasts. For every loaded scene but "Through" it makes a dynamic canvas (panels made on
// demand) and a popup canvas, drawn above every registered scene canvas. A plain object made on
// first use and kept for the whole run (dropped when a test resets the engine); the panels, popups
// and canvases it hands out are scene objects it only references. Main thread only.
//
//   auto& ui = Plimora::UI::PlimoraUIManager::Instance();
//   ui.RequestGetUI<FadeInFadeOutPanel>(true)->FadeOut({});
//   co_await ui.ShowWhiteToast("저장되었습니다", 2, true);
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "plimora/core/TypeName.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/PlimoraUIPopupBase.h"
#include "plimora/ui/PlimoraUISystemData.h"

namespace Engine {
class AssetBundle;
}

namespace Plimora::UI {

class PlimoraUICommonPopup;

template <class T>
concept ManagedPanel = std::derived_from<T, PlimoraUIPanelBase>;

class PlimoraUIManager {
 public:
  static constexpr std::string_view kTransitSceneName = "Through";
  static constexpr const char* kCanvasBlueprint = "_Local/Blueprints/UI/Canvas/PlimoraUIPanelManagerBase";
  static constexpr const char* kWhiteToastBlueprint = "Blueprints/UI/TopToastMessageUI";
  static constexpr const char* kBlueToastBlueprint = "Blueprints/UI/BottomToastMessageUI";
  static constexpr std::string_view kCommonPopupName = "CommonPopup";

  static PlimoraUIManager& Instance();
  // For a panel manager going away: unregisters it when the UI manager exists, never makes one.
  static void UnregistIfAlive(PlimoraUIPanelManagerBase* manager);

  PlimoraUIManager();
  ~PlimoraUIManager();
  PlimoraUIManager(const PlimoraUIManager&) = delete;
  PlimoraUIManager& operator=(const PlimoraUIManager&) = delete;

  // Nothing: calling it makes sure the manager exists and listens to scene loads.
  void Forget() {}

  void RegistPanel(PlimoraUIPanelManagerBase* manager);
  void UnregistPanel(PlimoraUIPanelManagerBase* manager);

  // Finds the panel among the registered ones or makes it from its template (inactive, on the
  // dynamic canvas); never opens it. Null, with a warning, when there is neither.
  template <ManagedPanel T>
  T* PeekUI();
  PlimoraUIPanelBase* PeekUI(std::string_view name);
  template <ManagedPanel T>
  T* RequestGetUI(bool active);
  PlimoraUIPanelBase* RequestGetUI(std::string_view name, bool active);
  // A registered panel only: never makes one, never warns.
  template <ManagedPanel T>
  T* FindUI() const;

  PlimoraUIPanelBase* OpenUI(PlimoraUIPanelBase* panel, bool active);
  PlimoraUIPanelBase* CloseUI(PlimoraUIPanelBase* panel);
  template <ManagedPanel T>
  T* CloseUI();
  PlimoraUIPanelBase* CloseUI(std::string_view name);

  // A new popup on the popup canvas, named as asked, drawn above the earlier ones; not yet shown.
  PlimoraUIPopupBase* RequestGetPopup(std::string_view name);
  PlimoraUICommonPopup* RequestGetCommonPopup();
  PlimoraUIPopupBase* RequestGetPopupBlueprint(const Engine::GameObject* blueprint);
  void ClosePopup(PlimoraUIPopupBase* popup);
  void CloseAllActivePopups();

  // Shows a toast (white at the top template, blue at the bottom one) on the popup canvas for
  // `timer` seconds; the task completes when the timer has run out.
  Engine::Task<> ShowWhiteToast(std::string message, float timer, bool top);
  Engine::Task<> ShowBlueToast(std::string message, float timer, bool top);

  // Every live panel of the registered managers, managers in registration order.
  std::vector<PlimoraUIPanelBase*> UIPanels() const;
  const std::vector<Engine::Ref<PlimoraUIPanelManagerBase>>& panelManagers() const { return panelManagers_; }
  // Popups made here and not yet closed, oldest first.
  const std::vector<Engine::Ref<PlimoraUIPopupBase>>& ActivePopups() const { return activePopups_; }
  const std::shared_ptr<PlimoraUISystemData>& LocalUISystemData() const { return localUISystemData_; }
  // The downloaded copy; null until ResourceManager holds its bundles, and null without asking
  // again while the bundle that lacked it is still the one held.
  std::shared_ptr<PlimoraUISystemData> UISystemData();
  PlimoraUIPanelManagerBase* DynamicPanelManager() const { return dynamicPanelManager_.get(); }
  PlimoraUIPanelManagerBase* PopupPanelManager() const { return popupPanelManager_.get(); }

  // Re-sorts the canvases: dynamic above every other registered canvas, popups above it.
  void UpdatePanelManagers();

 private:
  using PanelMatch = std::function<bool(const PlimoraUIPanelBase& panel)>;

  PlimoraUIPanelBase* FindRegistered(const PanelMatch& match) const;
  // The one matching template of the built-in data, else of the downloaded data; null for none.
  PlimoraUIPanelBase* FindPanelTemplate(const PanelMatch& match);
  PlimoraUIPopupBase* FindPopupTemplate(std::string_view name);
  PlimoraUIPanelBase* MakePanel(const PanelMatch& match, const std::string& what);
  PlimoraUIPopupBase* PlacePopup(const Engine::GameObject* blueprint, std::string name);
  void ShowToast(const char* blueprintPath, const std::string& message, float timer, bool top);
  PlimoraUIPanelManagerBase* MakeSceneCanvas(const Engine::GameObject* blueprint, std::string name);
  void OnSceneLoaded(Engine::Scene scene);

  std::vector<Engine::Ref<PlimoraUIPanelManagerBase>> panelManagers_;
  std::shared_ptr<PlimoraUISystemData> localUISystemData_;
  std::shared_ptr<PlimoraUISystemData> uiSystemData_;
  // The downloaded bundle that was searched for the data and lacked it.
  std::weak_ptr<Engine::AssetBundle> missingIn_;
  bool searchedMissing_ = false;
  std::vector<Engine::Ref<PlimoraUIPopupBase>> activePopups_;
  Engine::Ref<PlimoraUIPanelManagerBase> dynamicPanelManager_;
  Engine::Ref<PlimoraUIPanelManagerBase> popupPanelManager_;
  Engine::EventHandle sceneLoadedHandle_ = 0;
  Engine::EventHandle sceneUnloadedHandle_ = 0;
};

// ---- implementation ---------------------------------------------------------------------------

template <ManagedPanel T>
T* PlimoraUIManager::FindUI() const {
  return dynamic_cast<T*>(
      FindRegistered([](const PlimoraUIPanelBase& p) { return dynamic_cast<const T*>(&p) != nullptr; }));
}

template <ManagedPanel T>
T* PlimoraUIManager::PeekUI() {
  if (T* found = FindUI<T>()) return found;
  PlimoraUIPanelBase* made =
      MakePanel([](const PlimoraUIPanelBase& panel) { return panel.GetComponent<T>() != nullptr; }, TypeName<T>());
  return made ? made->GetComponent<T>() : nullptr;
}

template <ManagedPanel T>
T* PlimoraUIManager::RequestGetUI(bool active) {
  T* panel = PeekUI<T>();
  if (panel) OpenUI(panel, active);
  return panel;
}

template <ManagedPanel T>
T* PlimoraUIManager::CloseUI() {
  T* panel = FindUI<T>();
  if (!panel) {
    Engine::Debug::LogWarning("존재하지 않는 UI(" + TypeName<T>() + ")의 닫기를 요청했습니다.");
    return nullptr;
  }
  CloseUI(static_cast<PlimoraUIPanelBase*>(panel));
  return panel;
}

}  // namespace Plimora::UI
