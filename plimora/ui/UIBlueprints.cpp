#include "plimora/ui/UIBlueprints.h"

#include <string>
#include <vector>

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

struct LocalPopup {
  std::string path;
  Engine::BlueprintBuilder builder;
};

// Code registrations: they outlive engine resets, like the built-in templates' builders.
std::vector<LocalPopup>& LocalPopups() {
  static std::vector<LocalPopup> popups;
  return popups;
}

std::shared_ptr<Engine::Object> MakeLocalSystemData() {
  auto data = std::make_shared<PlimoraUISystemData>();
  data->SetName("PlimoraUISystem");
  for (const char* path :
       {UIBlueprints::kCommonPopup, UIBlueprints::kAutoSizeConfirmCancelPopup, UIBlueprints::kCountdownConfirmPopup})
    if (Engine::GameObject* blueprint = Engine::Blueprints::Get(path))
      data->popupBlueprints.emplace_back(blueprint->GetComponent<PlimoraUIPopupBase>());
  for (const LocalPopup& popup : LocalPopups())
    if (Engine::GameObject* blueprint = Engine::Blueprints::Get(popup.path))
      data->popupBlueprints.emplace_back(blueprint->GetComponent<PlimoraUIPopupBase>());
  if (Engine::GameObject* fade = Engine::Blueprints::Get(UIBlueprints::kFadePanel))
    data->panelBlueprints.emplace_back(fade->GetComponent<PlimoraUIPanelBase>());
  return data;
}

}  // namespace

void UIBlueprints::Register() {
  Engine::Blueprints::Register(kCanvas, &BuildCanvas);
  Engine::Blueprints::Register(kCommonPopup, &BuildCommonPopup);
  Engine::Blueprints::Register(kAutoSizeConfirmCancelPopup,
                               [](Engine::GameObject& root) { BuildAutoSizeConfirmCancelPopup(root); });
  Engine::Blueprints::Register(kCountdownConfirmPopup, &BuildCountdownConfirmPopup);
  Engine::Blueprints::Register(kFadePanel, &BuildFadePanel);
  Engine::Blueprints::Register(kWhiteToast, [](Engine::GameObject& root) { BuildToast(root, true); });
  Engine::Blueprints::Register(kBlueToast, [](Engine::GameObject& root) { BuildToast(root, false); });
  Engine::Blueprints::Register(kDialogPopup, &BuildDialogPopup);
  for (const LocalPopup& popup : LocalPopups()) Engine::Blueprints::Register(popup.path, popup.builder);
  Engine::Resources::RegisterAsset(PlimoraUISystemData::kLocalPath, &MakeLocalSystemData);
  Registered() = true;
}

void UIBlueprints::AddLocalPopup(std::string path, Engine::BlueprintBuilder builder) {
  for (LocalPopup& popup : LocalPopups())
    if (popup.path == path) {
      popup.builder = std::move(builder);
      return;
    }
  LocalPopups().push_back({std::move(path), std::move(builder)});
  Registered() = false;  // the next EnsureRegistered lists it
}

void UIBlueprints::EnsureRegistered() {
  if (!Registered()) Register();
}

}  // namespace Plimora::UI
