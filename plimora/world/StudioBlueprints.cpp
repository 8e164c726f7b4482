#include "plimora/world/StudioBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/ui/Canvas.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/IndoorBase.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"
#include "plimora/world/SessionStudioMiboMIRTTandemController.h"
#include "plimora/world/Tandem.h"

namespace Plimora {

namespace {

constexpr const char* kCast[] = {"Sera", "Luna", "Hana", "Jun", "Theo", "Minho"};

void BuildGoOutPair(Engine::GameObject& root) {
  auto* rect = UI::UIBuild::Place(root, {280, 140}, {-143, 0}, {1, 0}, {1, 0});
  rect->SetPivot({1, 0});
  auto* pair = root.AddComponent<OLU_GotoTownOrOutUI>();
  pair->goTownButton = UI::UIBuild::MakeButton("GoTownButton", rect, "타운으로", {130, 130}, {-70, 0});
  pair->goOutButton = UI::UIBuild::MakeButton("GoOutButton", rect, "나가기", {130, 130}, {70, 0});
}

void BuildController(Engine::GameObject& root) {
  root.AddComponent<Engine::NetworkObject>();
  root.AddComponent<SessionStudioMiboMIRTTandemController>();
}

// The character's name on a sheet the scroll camera looks at.
void BuildScroll(Engine::GameObject& root, const std::string& name) {
  root.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  UI::UIBuild::Place(root, {600, 900});
  UI::UIBuild::Fill(root, Engine::Color::white());
  UI::UIBuild::MakeLabel("Name", root.transform(), name, {560, 200}, 72);
}

}  // namespace

void StudioBlueprints::Register() {
  Engine::Blueprints::Register(IndoorBase::OLU_GotoTownOrOut, &BuildGoOutPair);
  const char* controller = Tandem::SessionStudioMiboMIRTTandemController;
  if (!Engine::NetworkPrefabTable::Find(controller)) {
    if (!Engine::Blueprints::IsRegistered(controller)) Engine::Blueprints::Register(controller, &BuildController);
    Engine::NetworkPrefabTable::Register(controller, Engine::Blueprints::Get(controller));
  }
  for (const char* name : kCast) {
    Engine::Blueprints::Register(kScrollFolder + std::string(name),
                                 [name](Engine::GameObject& root) { BuildScroll(root, name); });
  }
  Engine::DataAssetBuilders::Register(TandemCostumeSetCollection::kPath, [] { return MakeTandemCast(); });
}

std::shared_ptr<TandemCostumeSetCollection> StudioBlueprints::MakeTandemCast() {
  auto cast = std::make_shared<TandemCostumeSetCollection>();
  for (const char* name : kCast) {
    cast->tandemCostumeSets.push_back(
        {name, std::string("Tandem/") + name, Engine::Blueprints::Get(kScrollFolder + std::string(name))});
  }
  return cast;
}

}  // namespace Plimora
