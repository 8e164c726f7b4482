// HomeTemplateBuilder: shows a template home in a scene: loads the home's scene file under its own
// object, fences it with four invisible walls ("limit1" to "limit4", layer "Ignore Raycast"), puts
// the exits to the town at its entrance with the shell builder's exit steps, equips and opens its
// doors and sets the player's spawn at the entrance. Owned by its GameObject; main thread only.
//
//   builder->BuildHome("/data/Template/XRSpace.json");
#pragma once

#include <memory>
#include <string>

#include "engine/base/Result.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/world/SpawnSetting.h"

namespace ZARARezaz {
class LoadContext;
class XRSpaceStructure;
}  // namespace ZARARezaz

namespace Plimora {

class HomeTemplateBuilder : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<TileAssembly> _homeBuilder;
  Engine::Ref<SpawnSetting> _homeSpawn;

  HomeTemplateBuilder() = default;
  HomeTemplateBuilder(const HomeTemplateBuilder& other) = default;

  SpawnSetting* HomeSpawn() const { return _homeSpawn.get(); }

  // LoadHome, then InitRoutine; the error when the home has no "XRSpace".
  Engine::Status BuildHome(const std::string& homeFilePath);
  void LoadHome(const std::string& dir, const std::string& file);
  void LoadToJson(const std::shared_ptr<ZARARezaz::LoadContext>& lc);
  Engine::Status InitRoutine();
  void OnFinishBuild();
  // Nothing without a "SubGroup" with its group, or while "limit1" exists.
  void SetHomeLimite();
  void SetExit();
  void InitDoor();
  void OpenAllDoor();
  void SetHomeSpawn();

 private:
  void PlaceSpawnAt(const Engine::Transform& at);
  Engine::Transform* SpawnNode() const;

  Engine::Ref<ZARARezaz::XRSpaceStructure> _xrSpaceStructure;
};

}  // namespace Plimora
