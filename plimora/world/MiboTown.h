// MiboTown: the controller of the town scene "MiboTown". It starts the town (music, the first-entry
// intro, the usage report, the editor's upload), loads the town on show (the own one, or the visited
// host's) and hands its placed objects to the town editor and its zone states to the gate manager,
// gives a user without a town a fresh one, saves the four zones' open flags, switches the town's
// overlay canvases and publishes the town's interest button state. One per town scene, owned by its
// GameObject; main thread only.
//
//   if (MiboTown* town = MiboTown::Instance()) town->DeactivateAllCanvases();
#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/backend/InterestValue.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/world/MiboTownBarrierGateManager.h"

namespace Plimora {
namespace Network {
struct ResGetTown;
}  // namespace Network

class MiboTown : public Engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "MiboTown";
  static constexpr const char* kMusic = "Sound/BGM/BGM_MiboTown";

  // Set in the scene.
  Engine::Ref<MiboTownBarrierGateManager> barrierGateManager;
  Engine::Ref<Engine::GameObject> miboTownCanvas;
  Engine::Ref<Engine::GameObject> townMyHouse;

  // The last interest state received for the town on show.
  std::optional<Network::InterestValue> interestValue;
  Engine::Event<const Network::InterestValue&> OnInterestValueChanged;

  MiboTown() = default;
  MiboTown(const MiboTown& other) = default;

  // The town of the loaded scene, or null.
  static MiboTown* Instance() { return _instance.get(); }
  static bool IsNull() { return !_instance; }

  void ActivateAllCanvases();
  void DeactivateAllCanvases();
  void DeactivateMainCanvas();
  void ActivatePlayerControlCanvas();
  void CreateUsageSpace();
  void SetInterestValue(Network::OptionalText typeCode, Network::OptionalText totalClickCount);
  // Sends the gates' open states; true when the backend took them. A failed request is raised to the
  // awaiting caller.
  Engine::Task<bool> SaveAreaData();
  void AssginNecessaryObj();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded();
  static Engine::Task<> LoadTownData(Engine::Ref<MiboTown> self, std::optional<std::string> userSeqNo);
  void InitializeMiboTown();
  static Engine::Task<> SuccessGetTown(Engine::Ref<MiboTown> self, Network::ResGetTown res);
  void ApplyZoneFlags(const Network::ResGetTown& res);
  void SetCanvasesActive(bool active);

  static inline Engine::Ref<MiboTown> _instance;
  Engine::Ref<Engine::GameObject> _mainCanvas;
  Engine::Ref<Engine::GameObject> _playerControlCanvas;
};

}  // namespace Plimora
