#include "plimora/campus/ZurIduzCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzManager.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Over the scene's own canvases, under the popups.
constexpr int kCampusSortingOrder = 10;

void BuildParkBotMenu(ZurIduz_tp& hub) {
  Engine::RectTransform* menu = Build::Child("ParkBotMenu", hub.transform(), {900, 700});
  Build::Fill(*menu->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  Build::MakeLabel("Title", menu, "파크봇", {800, 100})->rectTransform()->SetAnchoredPosition({0, 280});
  Build::MakeButton("CloseButton", menu, "닫기", {300, 100}, {0, -260})
      ->onClick.AddPersistentListener([hub = Engine::Ref<ZurIduz_tp>(&hub)] {
        if (hub) hub->CallParkBotBtn(false);
      });
  menu->gameObject()->SetActive(false);
  hub.parkBotMenu = menu->gameObject();
}

void BuildButtonRow(Engine::Transform* parent) {
  Engine::RectTransform* row = Build::Child("ZurIduzInteractionBtnGroup", parent, {1920, 1080});
  auto* group = row->gameObject()->AddComponent<ZurIduzInteractionBtnGroup>();
  Engine::Button* sit = Build::MakeButton("SitButton", row, "앉기", {180, 120}, {700, -300});
  sit->gameObject()->SetActive(false);
  group->_sitBtn = sit;
}

}  // namespace

ZurIduzCanvas* ZurIduzCanvas::Create() {
  Engine::AssetPtr<Engine::GameObject> blueprint = ResourceManager::Load<Engine::GameObject>(kTemplate, ".blueprint");
  Engine::GameObject* made = blueprint ? Engine::Instantiate(blueprint) : nullptr;
  auto* canvas = made ? made->GetComponent<ZurIduzCanvas>() : nullptr;
  if (!canvas) {
    Engine::Debug::LogError(std::string("[ZurIduzCanvas] no campus canvas from ") + kTemplate);
    if (made) Engine::Destroy(made);
    return nullptr;
  }
  canvas->Init();
  return canvas;
}

void ZurIduzCanvas::Init() {
  ZurIduzManager::Instance()->Empty();
  _instance = this;
  Engine::DontDestroyOnLoad(gameObject());
  OnPlayBGM(0);
}

void ZurIduzCanvas::OnPlayBGM(float startDelay) {
  if (_zurIduzBGMObject) return;
  _zurIduzBGMObject = SoundManager::Instance()->PlayBGM(kBGM, SoundGroupKeys::BGM, kBGMVolume, true, kBGMFadeIn,
                                                        startDelay, true);
}

void ZurIduzCanvas::OnStopBGM() {
  if (!_zurIduzBGMObject) return;
  if (SoundManager* sound = SoundManager::GetInstance()) sound->StopBGM(_zurIduzBGMObject.get(), kBGMFadeOut);
  _zurIduzBGMObject = nullptr;
}

void ZurIduzCanvas::DestroyZurIduzCanvas() {
  ZurIduzCanvas* canvas = _instance.get();
  _instance = nullptr;
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->StartDestroy();
  if (canvas) Engine::Destroy(canvas->gameObject());
}

void ZurIduzCanvas::Awake() {
  if (!_instance) _instance = this;
}

void ZurIduzCanvas::OnDisable() { OnStopBGM(); }

void ZurIduzCanvas::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void ZurIduzCanvas::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kCampusSortingOrder);
  root.AddComponent<ZurIduzCanvas>();
  Engine::RectTransform* hubRect = Build::Child("ZurIduz_tp", root.transform(), {1920, 1080});
  auto* hub = hubRect->gameObject()->AddComponent<ZurIduz_tp>();
  BuildParkBotMenu(*hub);
  BuildButtonRow(root.transform());
}

}  // namespace Plimora
