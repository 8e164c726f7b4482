/*
 * Finds, makes, opens and closes UI for the whole program through one lazily made object. Scene
 * events drive it: a load replaces the dynamic and popup canvases, and an unload closes the open
 * popups. Panel requests look through the registered managers first and copy a template only when
 * nothing matches, while each popup request makes a new copy. Templates come from the built-in
 * data, then from the downloaded data. Without the scene canvases, requests for new panels, popups
 * and toasts log a warning and make nothing.
 */
#include "plimora/ui/PlimoraUIManager.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/TopToastMessageUI.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::UI {
namespace {

std::unique_ptr<PlimoraUIManager>& Holder() {
  static std::unique_ptr<PlimoraUIManager> instance;
  // A static initializer runs once, so the hook is added a single time however often the manager
  // is dropped and made again.
  static bool hooked = [] {
    Engine::AddResetHook([] { instance.reset(); });
    return true;
  }();
  (void)hooked;
  return instance;
}

// The one entry that matches; two are a fault of the data asset.
template <class T, class Match>
T* Single(const std::vector<Engine::Ref<T>>& list, const Match& match, std::string_view what) {
  T* found = nullptr;
  for (const Engine::Ref<T>& entry : list) {
    T* candidate = entry.get();
    if (!candidate || !match(*candidate)) continue;
    // The search goes on after a hit just to notice a second one. Two matches give null like no
    // match, so a lookup in the built-in data then falls through to the downloaded data.
    if (found) {
      Engine::Debug::LogError("PlimoraUISystemData: more than one template matches " + std::string(what));
      return nullptr;
    }
    found = candidate;
  }
  return found;
}

constexpr std::string_view kCopySuffix = "(Clone)";

// A panel made from a template carries its copy's name and is still the panel of that name.
auto NamedOrMadeFrom(std::string_view name) {
  // For "Shop" this accepts "Shop" and "Shop(Clone)", 4 + 7 = 11 characters. The length test keeps
  // out "ShopMenu(Clone)", which also starts and ends the right way. The matcher holds a view, so
  // the name must outlive it.
  return [name](const PlimoraUIPanelBase& panel) {
    const std::string& made = panel.gameObject()->name();
    return made == name || (made.size() == name.size() + kCopySuffix.size() && made.starts_with(name) &&
                            made.ends_with(kCopySuffix));
  };
}

// Panels start inactive and wake only when opened: the template is copied while inactive.
Engine::GameObject* CopyInactive(Engine::GameObject* blueprint, Engine::Transform* parent) {
  // The template is shared, so its own active state is put back once the copy exists.
  const bool wasActive = blueprint->activeSelf();
  blueprint->SetActive(false);
  Engine::GameObject* copy = Engine::Instantiate(blueprint, parent, false);
  blueprint->SetActive(wasActive);
  return copy;
}

// Dividing by 1000.0 keeps the fraction: 1500 gives 1.5 s, where an integer division would give 1.
Engine::Task<> WaitMilliseconds(int milliseconds) { co_await Engine::Delay(milliseconds / 1000.0); }

}  // namespace

PlimoraUIManager& PlimoraUIManager::Instance() {
  auto& holder = Holder();
  // The holder is filled only after the constructor has returned. Constructor code must therefore
  // not call Instance(), which would find the holder empty and start building another manager.
  if (!holder) holder = std::make_unique<PlimoraUIManager>();
  return *holder;
}

void PlimoraUIManager::UnregistIfAlive(PlimoraUIPanelManagerBase* manager) {
  if (auto& holder = Holder()) holder->UnregistPanel(manager);
}

PlimoraUIManager::PlimoraUIManager() {
  UIBlueprints::EnsureRegistered();
  localUISystemData_ = Engine::Resources::Load<PlimoraUISystemData>(PlimoraUISystemData::kLocalPath);
  // The handlers look the manager up when the event fires, and the destructor removes both through
  // the handles kept here.
  sceneLoadedHandle_ = Engine::SceneManager::sceneLoaded.Add(
      [](Engine::Scene scene, Engine::LoadSceneMode) { PlimoraUIManager::Instance().OnSceneLoaded(scene); });
  // The scene argument is ignored: the unloading of any scene closes every active popup.
  sceneUnloadedHandle_ = Engine::SceneManager::sceneUnloaded.Add(
      [](Engine::Scene) { PlimoraUIManager::Instance().CloseAllActivePopups(); });
}

PlimoraUIManager::~PlimoraUIManager() {
  Engine::SceneManager::sceneLoaded.Remove(sceneLoadedHandle_);
  Engine::SceneManager::sceneUnloaded.Remove(sceneUnloadedHandle_);
}

// ---- panel managers and canvas order ----------------------------------------------------------

void PlimoraUIManager::RegistPanel(PlimoraUIPanelManagerBase* manager) {
  if (!manager) return;
  // Registering again moves the manager to the end instead of listing it twice. The place matters,
  // because lookups take the first match in list order.
  std::erase_if(panelManagers_, [manager](const auto& m) { return m.get() == manager; });
  panelManagers_.emplace_back(manager);
  UpdatePanelManagers();
}

void PlimoraUIManager::UnregistPanel(PlimoraUIPanelManagerBase* manager) {
  std::erase_if(panelManagers_, [manager](const auto& m) { return m.get() == manager; });
  UpdatePanelManagers();
}

void PlimoraUIManager::UpdatePanelManagers() {
  std::erase_if(panelManagers_, [](const auto& m) { return !m || !m->Canvas(); });
  if (panelManagers_.empty()) return;
  std::optional<int> highest;
  for (const auto& m : panelManagers_) {
    // The two managed canvases stay out of the maximum, or their own raised orders would count and
    // climb with each call: 6 and 7 would become 8 and 9.
    if (m == dynamicPanelManager_ || m == popupPanelManager_) continue;
    // Starting from the first canvas's own order, not from 0, keeps negative orders right: a lone
    // canvas at -3 puts dynamic at -2 and popups at -1.
    highest = std::max(highest.value_or(m->Canvas()->sortingOrder()), m->Canvas()->sortingOrder());
  }
  int order = highest.value_or(0);
  // With scene canvases at 0 and 5, dynamic gets 6 and popups 7. Without a dynamic canvas the
  // order is not raised here, and popups get 6.
  if (dynamicPanelManager_ && dynamicPanelManager_->Canvas()) dynamicPanelManager_->Canvas()->SetSortingOrder(++order);
  if (popupPanelManager_ && popupPanelManager_->Canvas()) popupPanelManager_->Canvas()->SetSortingOrder(order + 1);
}

// ---- scene loads ------------------------------------------------------------------------------

PlimoraUIPanelManagerBase* PlimoraUIManager::MakeSceneCanvas(const Engine::GameObject* blueprint, std::string name) {
  Engine::GameObject* copy = Engine::Instantiate(blueprint);
  copy->SetName(std::move(name));
  return copy->GetComponent<PlimoraUIPanelManagerBase>();
}

void PlimoraUIManager::OnSceneLoaded(Engine::Scene scene) {
  // Returns before the canvas refs are touched, so the transit scene neither gets canvases of its
  // own nor replaces earlier ones.
  if (scene.name() == kTransitSceneName) return;
  // After an additive load the old canvases still live; they must not count as scene canvases.
  for (Engine::Ref<PlimoraUIPanelManagerBase>* old : {&dynamicPanelManager_, &popupPanelManager_}) {
    if (PlimoraUIPanelManagerBase* manager = old->get()) {
      UnregistPanel(manager);
      Engine::Destroy(manager->gameObject());
    }
    *old = nullptr;
  }
  const Engine::GameObject* blueprint = Engine::Resources::Load<Engine::GameObject>(kCanvasBlueprint);
  // The old refs are already cleared here, so after this error the scene has neither canvas and
  // requests that need one return null.
  if (!blueprint) {
    Engine::Debug::LogError(std::string("PlimoraUIManager: no canvas blueprint ") + kCanvasBlueprint);
    return;
  }
  dynamicPanelManager_ = MakeSceneCanvas(blueprint, "PlimoraUIDynamicPanelManager");
  popupPanelManager_ = MakeSceneCanvas(blueprint, "PlimoraUIPopupPanelManager");
  // Sorting recognises the two canvases only through their refs, so it has to run after both are
  // set.
  UpdatePanelManagers();
}

// ---- panels -----------------------------------------------------------------------------------

std::vector<PlimoraUIPanelBase*> PlimoraUIManager::UIPanels() const {
  // Built anew on each call from raw pointers: use the result at once rather than keep it, since a
  // panel may be destroyed later.
  std::vector<PlimoraUIPanelBase*> panels;
  for (const auto& manager : panelManagers_) {
    if (!manager) continue;
    // A panel its owner destroyed stays in the manager's list; it is never handed out.
    for (const auto& panel : manager->UIPanels())
      if (panel) panels.push_back(panel.get());
  }
  return panels;
}

PlimoraUIPanelBase* PlimoraUIManager::FindRegistered(const PanelMatch& match) const {
  for (PlimoraUIPanelBase* panel : UIPanels())
    if (match(*panel)) return panel;
  return nullptr;
}

std::shared_ptr<PlimoraUISystemData> PlimoraUIManager::UISystemData() {
  ResourceManager* resources = ResourceManager::Instance();
  // Tested before the cached data, so even data already found is withheld while the resources are
  // not loaded.
  if (!resources->IsLoaded()) return nullptr;
  if (uiSystemData_) return uiSystemData_;
  // A bundle that lacked the data is not asked again: every lookup would log the miss anew.
  const auto bundle = resources->AssetBundleOf(ResourceManager::GetKey(PlimoraUISystemData::kDownloadedPath, "").second);
  // The flag is needed beside the pointer: before any search missingIn_ is empty and would equal a
  // null bundle, which would skip the first lookup. A different bundle compares unequal and is
  // searched again. The weak pointer does not keep the old bundle alive.
  if (searchedMissing_ && missingIn_.lock() == bundle) return nullptr;
  uiSystemData_ = ResourceManager::Load<PlimoraUISystemData>(PlimoraUISystemData::kDownloadedPath, ".asset");
  searchedMissing_ = !uiSystemData_;
  missingIn_ = bundle;
  return uiSystemData_;
}

PlimoraUIPanelBase* PlimoraUIManager::FindPanelTemplate(const PanelMatch& match) {
  // Built-in data wins: a downloaded template for the same panel is used only when this search
  // gives null.
  if (localUISystemData_)
    if (PlimoraUIPanelBase* found = Single(localUISystemData_->panelBlueprints, match, "a panel")) return found;
  if (auto downloaded = UISystemData()) return Single(downloaded->panelBlueprints, match, "a panel");
  return nullptr;
}

PlimoraUIPanelBase* PlimoraUIManager::MakePanel(const PanelMatch& match, const std::string& what) {
  PlimoraUIPanelBase* blueprint = FindPanelTemplate(match);
  if (!blueprint) {
    Engine::Debug::LogWarning("존재하지 않는 UI(" + what + ")를 요청했습니다.");
    return nullptr;
  }
  PlimoraUIPanelManagerBase* dynamic = dynamicPanelManager_.get();
  if (!dynamic) {
    Engine::Debug::LogWarning("PlimoraUIManager: UI(" + what + ") needs the dynamic canvas, and this scene has none");
    return nullptr;
  }
  Engine::GameObject* copy = CopyInactive(blueprint->gameObject(), dynamic->transform());
  auto* panel = copy->GetComponent<PlimoraUIPanelBase>();
  // Lookups walk the managers' panel lists, so the copy is handed to the dynamic manager for later
  // requests to find it instead of making another.
  dynamic->AddPanel(panel);
  return panel;
}

PlimoraUIPanelBase* PlimoraUIManager::PeekUI(std::string_view name) {
  // Templates must match the name exactly, while registered panels may also carry the copy suffix.
  // After "Shop" has been made once, the next request finds "Shop(Clone)" and copies nothing.
  const auto byName = [name](const PlimoraUIPanelBase& panel) { return panel.gameObject()->name() == name; };
  if (PlimoraUIPanelBase* found = FindRegistered(NamedOrMadeFrom(name))) return found;
  return MakePanel(byName, std::string(name));
}

PlimoraUIPanelBase* PlimoraUIManager::RequestGetUI(std::string_view name, bool active) {
  PlimoraUIPanelBase* panel = PeekUI(name);
  if (panel) OpenUI(panel, active);
  return panel;
}

PlimoraUIPanelBase* PlimoraUIManager::OpenUI(PlimoraUIPanelBase* panel, bool active) {
  if (!panel) return nullptr;
  panel->gameObject()->SetActive(active);
  // Opening with active false just switches the object off: neither OnOpenUI nor OnCloseUI runs.
  // Use CloseUI when the panel has to be told.
  if (!active) return panel;
  // Only panels of the dynamic canvas are brought to the front; others keep their place among
  // their siblings.
  if (dynamicPanelManager_ && dynamicPanelManager_->ContainsPanel(panel)) panel->transform()->SetAsLastSibling();
  panel->OnOpenUI();
  return panel;
}

PlimoraUIPanelBase* PlimoraUIManager::CloseUI(PlimoraUIPanelBase* panel) {
  if (!panel) return nullptr;
  // Called before the object is switched off. If the panel deactivates itself here, the check
  // below leaves it alone.
  panel->OnCloseUI();
  if (panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(false);
  return panel;
}

PlimoraUIPanelBase* PlimoraUIManager::CloseUI(std::string_view name) {
  // Searches registered panels only, so a close request never makes a panel just to close it.
  PlimoraUIPanelBase* panel = FindRegistered(NamedOrMadeFrom(name));
  if (!panel) {
    Engine::Debug::LogWarning("존재하지 않는 UI(" + std::string(name) + ")의 닫기를 요청했습니다.");
    return nullptr;
  }
  return CloseUI(panel);
}

// ---- popups -----------------------------------------------------------------------------------

PlimoraUIPopupBase* PlimoraUIManager::FindPopupTemplate(std::string_view name) {
  const auto byName = [name](const PlimoraUIPopupBase& popup) { return popup.gameObject()->name() == name; };
  if (localUISystemData_)
    if (PlimoraUIPopupBase* found = Single(localUISystemData_->popupBlueprints, byName, name)) return found;
  if (auto downloaded = UISystemData()) return Single(downloaded->popupBlueprints, byName, name);
  return nullptr;
}

PlimoraUIPopupBase* PlimoraUIManager::PlacePopup(const Engine::GameObject* blueprint, std::string name) {
  PlimoraUIPanelManagerBase* canvas = popupPanelManager_.get();
  if (!canvas) {
    Engine::Debug::LogWarning("PlimoraUIManager: popup (" + name + ") needs the popup canvas, and this scene has none");
    return nullptr;
  }
  Engine::GameObject* copy = Engine::Instantiate(blueprint, canvas->transform(), false);
  // The copy takes the plain name, without the copy suffix.
  copy->SetName(std::move(name));
  copy->transform()->SetAsLastSibling();
  auto* popup = copy->GetComponent<PlimoraUIPopupBase>();
  // Appended at the end, which keeps the list oldest first; CloseAllActivePopups relies on that to
  // close the newest first.
  activePopups_.emplace_back(popup);
  return popup;
}

PlimoraUIPopupBase* PlimoraUIManager::RequestGetPopup(std::string_view name) {
  PlimoraUIPopupBase* blueprint = FindPopupTemplate(name);
  if (!blueprint) {
    Engine::Debug::LogWarning("존재하지 않는 팝업(" + std::string(name) + ")을 요청했습니다.");
    return nullptr;
  }
  return PlacePopup(blueprint->gameObject(), std::string(name));
}

PlimoraUICommonPopup* PlimoraUIManager::RequestGetCommonPopup() {
  PlimoraUIPopupBase* popup = RequestGetPopup(kCommonPopupName);
  // The type must be exactly PlimoraUICommonPopup; a popup of a derived class gives null, where
  // dynamic_cast would accept it.
  return popup && typeid(*popup) == typeid(PlimoraUICommonPopup) ? static_cast<PlimoraUICommonPopup*>(popup) : nullptr;
}

PlimoraUIPopupBase* PlimoraUIManager::RequestGetPopupBlueprint(const Engine::GameObject* blueprint) {
  // Checked on the template, so nothing is copied when the popup component is absent.
  if (!blueprint || !blueprint->GetComponent<PlimoraUIPopupBase>()) {
    Engine::Debug::LogWarning("팝업 컴포넌트가 존재하지 않는 blueprint입니다.");
    return nullptr;
  }
  return PlacePopup(blueprint, blueprint->name());
}

void PlimoraUIManager::ClosePopup(PlimoraUIPopupBase* popup) {
  if (!popup) return;
  auto it =
      std::find_if(activePopups_.begin(), activePopups_.end(), [popup](const auto& p) { return p.get() == popup; });
  // The entry goes before the popup's own close runs, so a call back into this method finds
  // nothing left to erase. A popup that is not listed is still closed.
  if (it != activePopups_.end()) activePopups_.erase(it);
  if (!popup->IsClosed()) popup->ClosePopup();
}

void PlimoraUIManager::CloseAllActivePopups() {
  while (!activePopups_.empty()) {
    // Takes the last entry afresh on each round, because closing a popup can change the list.
    // ClosePopup removes the entry, which is what makes the loop advance; popups opened during a
    // close are closed too.
    PlimoraUIPopupBase* newest = activePopups_.back().get();
    if (!newest) {
      activePopups_.pop_back();
      continue;
    }
    ClosePopup(newest);
  }
  activePopups_.clear();
}

// ---- toasts -----------------------------------------------------------------------------------

void PlimoraUIManager::ShowToast(const char* blueprintPath, const std::string& message, float timer, bool top) {
  auto* blueprint = ResourceManager::Load<TopToastMessageUI>(blueprintPath, ".blueprint");
  if (!blueprint) {
    Engine::Debug::LogError(std::string("PlimoraUIManager: no toast blueprint ") + blueprintPath);
    return;
  }
  PlimoraUIPanelManagerBase* canvas = popupPanelManager_.get();
  if (!canvas) {
    Engine::Debug::LogWarning("PlimoraUIManager: toast \"" + message +
                              "\" needs the popup canvas, and this scene has none");
    return;
  }
  auto* toast = Engine::Instantiate(blueprint);
  // The toast is not entered in activePopups_, so CloseAllActivePopups does not reach it.
  toast->Init(canvas->transform(), message, timer, true, top);
}

Engine::Task<> PlimoraUIManager::ShowWhiteToast(std::string message, float timer, bool top) {
  ShowToast(kWhiteToastBlueprint, message, timer, top);
  // The toast is made before the task is returned, and the wait does not depend on it: when the
  // template or canvas is absent, the task still takes the full time. A timer of 1.5 waits 1500
  // ms.
  return WaitMilliseconds(static_cast<int>(timer * 1000));
}

Engine::Task<> PlimoraUIManager::ShowBlueToast(std::string message, float timer, bool top) {
  ShowToast(kBlueToastBlueprint, message, timer, top);
  return WaitMilliseconds(static_cast<int>(timer * 1000));
}

}  // namespace Plimora::UI
