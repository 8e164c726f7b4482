// The floor-plan vector file into a twin-home shell: any text, plain or (with the first byte
// choosing) decrypted with a key, either fails or builds a shell and its fixtures; nothing crashes
// or hangs, and the shell never holds more objects than its cap allows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "fuzz/FuzzCheck.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/ShellLimits.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/WholeFile.h"

namespace {

struct World {
  Engine::TestEngine engine;
  std::filesystem::path file;
  Plimora::TileAssembly* shell = nullptr;

  World() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fuzz_vector." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir);
    file = dir / "plan.plf";
    Plimora::ShellTestSetup::RegisterTemplates();
    FuzzCheck::Require(Plimora::ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES).ok(), "bundles served");
    shell = Engine::GameObject::Create("HomeManager")->AddComponent<Plimora::TileAssembly>();
    shell->LoadParent = Engine::GameObject::Create("Home");
  }
};

int CountObjects(const Engine::Transform* t) {
  int count = 1;
  for (const Engine::Transform* child : t->children()) count += CountObjects(child);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  static World world;
  if (size == 0) return 0;
  const bool withKey = (data[0] & 1) != 0;
  const std::optional<std::string_view> key =
      withKey ? std::optional<std::string_view>("fuzz-key-16chars") : std::nullopt;
  FuzzCheck::Require(
      ZARARezaz::WholeFile::Write(world.file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)).ok(),
      "plan written");
  Engine::GameObject* home = world.shell->LoadParent.get();
  if (world.shell->AssembleTiles(world.file, "StyleSet/01/", key).ok()) {
    Plimora::FurnitureManager furniture;
    furniture.InitializePlf(world.shell->plf, world.shell->movedCenter);
    if (furniture.SetRoomsInfo(world.shell->plf->rooms, world.shell->plf->walls).ok())
      (void)furniture.SetSymbols(world.shell->plf->symbols);
    world.shell->AssginGoEntrance(home->transform());
    (void)world.shell->SetExit();
  }
  // Each shell object is one template copy with at most one child of its own.
  FuzzCheck::Require(CountObjects(home->transform()) <= 2 * Plimora::ShellLimits::kMaxObjects + 16, "objects capped");
  for (const auto& exit : world.shell->Exits())
    if (Plimora::HomeExit* live = exit.get()) Engine::DestroyImmediate(live->gameObject());
  for (Engine::GameObject* stray : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (stray != home && stray != world.shell->gameObject()) Engine::DestroyImmediate(stray);
  while (home->transform()->childCount() > 0) Engine::DestroyImmediate(home->transform()->GetChild(0)->gameObject());
  return 0;
}
