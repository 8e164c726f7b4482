#include "plimora/core/LoadingUI.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"

namespace Plimora {
namespace {

Engine::Ref<LoadingUI>& Live() {
  static Engine::Ref<LoadingUI> instance;
  return instance;
}

}  // namespace

LoadingUI::LoadingUI(const LoadingUI& other)
    : Behaviour(other), _networkLoading(other._networkLoading), _nowLoading(other._nowLoading) {}

LoadingUI* LoadingUI::Instance() {
  if (LoadingUI* live = Live().get()) return live;
  Engine::GameObject* canvas = Engine::GameObject::Create("Loading_Canvas");
  Engine::GameObject* indicator = Engine::GameObject::Create("NetworkLoading", canvas->transform());
  indicator->SetActive(false);
  LoadingUI* ui = canvas->AddComponent<LoadingUI>();
  ui->_networkLoading = indicator;
  Engine::DontDestroyOnLoad(canvas);
  canvas->SetActive(false);
  Live() = ui;
  return ui;
}

void LoadingUI::Awake() { Live() = this; }

void LoadingUI::ShowNetworkLoading() {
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
  if (show) gameObject()->SetActive(true);
}

bool LoadingUI::IsNetworkLoadingShown() const {
  Engine::GameObject* indicator = _networkLoading.get();
  return indicator != nullptr && indicator->activeInHierarchy();
}

void LoadingUI::Update() {
  std::optional<bool> command;
  {
    std::lock_guard lock(_deferredCommands->mutex);
    command = std::exchange(_deferredCommands->command, std::nullopt);
  }
  if (!command) return;
  if (*command) {
    ShowNetworkLoading();
  } else {
    HideNetworkLoading();
  }
}

void LoadingUI::ShowLoading(Engine::GameObject* object) {
  gameObject()->SetActive(true);
  if (object != nullptr) object->SetActive(true);
}

void LoadingUI::HideLoading(Engine::GameObject* object) {
  // No fades yet, so nothing else keeps the canvas up.
  gameObject()->SetActive(false);
  if (object != nullptr) object->SetActive(false);
}

}  // namespace Plimora
