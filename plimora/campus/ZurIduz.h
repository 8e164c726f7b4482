// ZurIduz: the scene component of one office-campus area, one in each area scene. It knows the
// area's scene and session names, its collider sets and moves the player to another area: a
// shared session in Single mode, with no transit hop, announced to the campus hub at once (the
// first move makes the campus canvas). The area classes name themselves and their neighbours.
// Owned by its GameObject; main thread only.
//
//   if (ZurIduz* area = ZurIduz::Current()) area->MoveToParkArea(ParkArea::F3);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ParkArea.h"

namespace Plimora {

class ZurIduzModule;

class ZurIduz : public Engine::Behaviour {
 public:
  static constexpr const char* PARK_OUTSIDE_SESSION_NAME = "PARK_OUTSIDE";
  static constexpr const char* PARK_1F_SESSION_NAME = "PARK_1F";
  static constexpr const char* PARK_2F_SESSION_NAME = "PARK_2F";
  static constexpr const char* PARK_3F_SESSION_NAME = "PARK_3F";
  static constexpr const char* PARK_4F_SESSION_NAME = "PARK_4F";
  static constexpr const char* PARK_5F_SESSION_NAME = "PARK_5F";
  static constexpr const char* PARK_BUSINESS_CENTER = "Park_Business_Center";
  static constexpr const char* PARK_SECRET_ROOM = "SECRET_PARK";

  // ---- set in the scene; the colliders may be missing ----
  std::vector<Engine::Ref<ZurIduzModule>> _hasModules;
  Engine::Ref<Engine::GameObject> _moduleCollider;
  Engine::Ref<Engine::GameObject> _parkCollider;

  ZurIduz() = default;
  ZurIduz(const ZurIduz& other) = default;

  Engine::GameObject* ModuleCollider() const { return _moduleCollider.get(); }
  Engine::GameObject* ParkCollider() const { return _parkCollider.get(); }
  std::string CurrentSceneName() const { return std::string(_currentSceneName()); }
  std::string DefaultSessionName() const { return std::string(_defaultSessionName()); }

  virtual std::string_view _currentSceneName() const { return {}; }
  virtual std::string_view _defaultSessionName() const { return {}; }
  virtual bool ShouldShowParkBotButton() const { return true; }

  // A value outside the table does nothing.
  void MoveToParkArea(ParkArea area);
  // The same move; the seat teleport's entry.
  void MoveToParkArea2(ParkArea area) { MoveToParkArea(area); }
  static void ConnectToSession(const std::string& sceneName, const std::string& sessionName);
  // Makes the campus canvas when none exists and tells the hub the area.
  static void UpdateNaviUI(ParkArea area);
  // The first module of the area with that key, or null.
  ZurIduzModule* MaybeGetModule(std::string_view key) const;

  // The area object of the scene shown now, or null.
  static ZurIduz* Current();
};

}  // namespace Plimora
