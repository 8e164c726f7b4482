#include "plimora/floorplan/DwellprintManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/floorplan/HomeInteriorSelectUIPanel.h"
#include "plimora/floorplan/TemplateSelectUI.h"
#include "plimora/floorplan/ThumbnailDownloader.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

DwellprintManager::DwellprintManager(const DwellprintManager& other)
    : Engine::Behaviour(other),
      _templateSelectUI(other._templateSelectUI),
      _decoatedHomeSelectUI(other._decoatedHomeSelectUI),
      _homeInteriorSelectUIPanel(other._homeInteriorSelectUIPanel),
      _thumbnailDownLoader(other._thumbnailDownLoader) {}

DwellprintManager* DwellprintManager::StartDwellprint(SpawnSetting* returnSpawn) {
  Engine::GameObject* canvas = ResourceManager::Load<Engine::GameObject>(kCanvas, ".blueprint");
  if (!canvas) return nullptr;
  auto* flow = Engine::Instantiate(canvas)->GetComponentInChildren<DwellprintManager>(true);
  if (flow) flow->StartDwellprintUI(HomeKind::SingleHome, true, -1, nullptr, returnSpawn);
  return flow;
}

void DwellprintManager::StartDwellprintUI(HomeKind targetKind, bool shouldMoveToHome, std::int32_t enterGroundIdx,
                                          MiboGround* targetMiboGround, SpawnSetting* returnSpawn) {
  _targetHomeKind = targetKind;
  _shouldMoveToHome = shouldMoveToHome;
  _enterGroundIdx = enterGroundIdx;
  _targetMiboGround = targetMiboGround;
  _returnSpawner = returnSpawn;
  ShowDwellprintUI();
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  SetJoystick(false);
}

void DwellprintManager::ShowDwellprintUI() {
  if (_templateSelectUI) _templateSelectUI->gameObject()->SetActive(false);
}

void DwellprintManager::DestroyDwellprintManager() {
  SetJoystick(true);
  if (DwellprintManager* live = instance_.get()) Engine::Destroy(live->gameObject());
  instance_ = nullptr;
}

void DwellprintManager::Start() {
  auto group = ResourceManager::Load<TemplateHomeGroup>(TemplateHomeGroup::kPath, ".asset");
  if (group && _templateSelectUI) _templateSelectUI->Init(*group);
}

Engine::GameObject* DwellprintManager::DwellprintLoadingObj() {
  if (_dwellprintLoadingObj) return _dwellprintLoadingObj.get();
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kLoading, ".blueprint");
  if (!blueprint) return nullptr;
  Engine::GameObject* overlay = Engine::Instantiate(blueprint, transform(), false);
  overlay->transform()->SetLocalPosition(Engine::Vector3::zero());
  overlay->transform()->SetLocalScale(Engine::Vector3::one());
  overlay->transform()->SetLocalRotation(Engine::Quaternion::identity());
  _dwellprintLoadingObj = overlay;
  return overlay;
}

void DwellprintManager::OnClickShowTemplate() {
  if (_templateSelectUI) _templateSelectUI->Show();
}

void DwellprintManager::OnClickShowDecoratedHome() {
  if (!_decoatedHomeSelectUI) return;
  _decoatedHomeSelectUI->Show(DecoratedHomeSelectUI::UIType::Load, false, [this](const std::string& json) {
    OverwriteDecoratedHomeToTwinHome(json, _shouldMoveToHome ? Action([this] { MoveToHome(); }) : Action());
  });
}

void DwellprintManager::OnClickShowBuyedHome() {
  if (!_homeInteriorSelectUIPanel) return;
  _homeInteriorSelectUIPanel->OnConfirmedSelectHome = [this] { MoveToHome(); };
  UI::PlimoraUIManager::Instance().OpenUI(_homeInteriorSelectUIPanel.get(), true);
}

void DwellprintManager::OnClickTemplateConfirm() {
  InActiveAllUI();
  if (_shouldMoveToHome) {
    CreateTemplateFileAndMoveToHome();
  } else {
    CreateTemplateFile();
  }
}

void DwellprintManager::InActiveAllUI() {
  if (_templateSelectUI) _templateSelectUI->gameObject()->SetActive(false);
  SetJoystick(true);
}

void DwellprintManager::MoveToHome() {
  SceneChangeManager* scenes = SceneChangeManager::Instance();
  if (_returnSpawner) scenes->ReserveSpawn(*_returnSpawner);
  switch (_targetHomeKind) {
    case HomeKind::SingleHome:
      scenes->MoveToHomeScene(HomeKind::SingleHome, true, false, {});
      break;
    case HomeKind::DreamHome:
      scenes->SetEnterGround(_enterGroundIdx);
      scenes->MoveToHomeScene(HomeKind::DreamHome, true, false, {});
      break;
    case HomeKind::FamilyHome:
      SessionManager::Instance()->GoToFamilyRoomAsync().Forget();
      break;
    default:
      break;
  }
  OnMoveToHomeStaticEvent.Invoke();
  SetJoystick(true);
}

void DwellprintManager::SetJoystick(bool active) {
  if (active) {
    Client::ActivateJoystick();
  } else {
    Client::StopJoystick();
  }
}

}  // namespace Plimora
