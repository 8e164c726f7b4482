#include "plimora/ui/UIBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/PlimoraUIPopupBase.h"
#include "plimora/ui/PlimoraUISystemData.h"

namespace Plimora::UI {
namespace {

bool& Registered() {
  static bool registered = false;
  static bool hooked = [] {
    Engine::AddResetHook([] { registered = false; });
    return true;
  }();
  (void)hooked;
  return registered;
}

std::shared_ptr<Engine::Object> MakeLocalSystemData() {
  auto data = std::make_shared<PlimoraUISystemData>();
  data->SetName("PlimoraUISystem");
  for (const char* path :
       {UIBlueprints::kCommonPopup, UIBlueprints::kAutoSizeConfirmCancelPopup, UIBlueprints::kCountdownConfirmPopup})
    if (Engine::GameObject* blueprint = Engine::Blueprints::Get(path))
      data->popupBlueprints.emplace_back(blueprint->GetComponent<PlimoraUIPopupBase>());
  if (Engine::GameObject* fade = Engine::Blueprints::Get(UIBlueprints::kFadePanel))
    data->panelBlueprints.emplace_back(fade->GetComponent<PlimoraUIPanelBase>());
  return data;
}

}  // namespace

void UIBlueprints::Register() {
  Engine::Blueprints::Register(kCanvas, &BuildCanvas);
  Engine::Blueprints::Register(kCommonPopup, &BuildCommonPopup);
  Engine::Blueprints::Register(kAutoSizeConfirmCancelPopup, &BuildAutoSizeConfirmCancelPopup);
  Engine::Blueprints::Register(kCountdownConfirmPopup, &BuildCountdownConfirmPopup);
  Engine::Blueprints::Register(kFadePanel, &BuildFadePanel);
  Engine::Blueprints::Register(kWhiteToast, [](Engine::GameObject& root) { BuildToast(root, true); });
  Engine::Blueprints::Register(kBlueToast, [](Engine::GameObject& root) { BuildToast(root, false); });
  Engine::Blueprints::Register(kDialogPopup, &BuildDialogPopup);
  Engine::Resources::RegisterAsset(PlimoraUISystemData::kLocalPath, &MakeLocalSystemData);
  Registered() = true;
}

void UIBlueprints::EnsureRegistered() {
  if (!Registered()) Register();
}

}  // namespace Plimora::UI
