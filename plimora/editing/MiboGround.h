// MiboGround: a user's ground plot in the town. So far only what the twin-home flow and the town's
// button row use: the spawn for returning from its home, its state sign, its name, whether it is the
// family's plot and its placed id, and the ground settings' finish callback; the plot's editing and
// the settings screen itself come with the town editor's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class MiboGround : public Engine::Behaviour {
 public:
  // Set on the template; both may be missing.
  Engine::Ref<SpawnSetting> _returnSpawn;
  Engine::Ref<Engine::GameObject> _stateUI;
  std::string _groundName;
  bool _isFamilyGround = false;
  std::int32_t _buildedIdx = -1;  // the placed id of its editable object; -1 without one
  bool _isNew = false;

  MiboGround() = default;
  MiboGround(const MiboGround& other) = default;

  SpawnSetting* ReturnSpawn() const { return _returnSpawn.get(); }
  const std::string& GroundName() const { return _groundName; }
  bool IsFamilyGround() const { return _isFamilyGround; }
  std::int32_t BuildedIdx() const { return _buildedIdx; }
  void SetFamilyGround(bool isFamilyGround) { _isFamilyGround = isFamilyGround; }
  // Its home is on the device: the family home of the host's family for the family's plot, else
  // the plot's own ground home of the host. The host is the visited user, or the user when none is.
  bool CanEnterGround() const;
  // A plot placed and not yet announced.
  bool IsNew() const { return _isNew; }
  void SetIsNew(bool isNew) { _isNew = isNew; }
  // Opens the ground settings; onFinish runs when they close (CloseGroundSettingUI).
  void ShowGroundSettingUI(std::function<void()> onFinish) {
    _onGroundSettingFinish = std::move(onFinish);
    _isGroundSettingShown = true;
  }
  bool IsGroundSettingShown() const { return _isGroundSettingShown; }
  void CloseGroundSettingUI() {
    _isGroundSettingShown = false;
    if (auto finish = std::exchange(_onGroundSettingFinish, nullptr)) finish();
  }
  void ShowStateUI() {
    if (_stateUI) _stateUI->SetActive(true);
  }
  void HideStateUI() {
    if (_stateUI) _stateUI->SetActive(false);
  }
 private:
  std::function<void()> _onGroundSettingFinish;
  bool _isGroundSettingShown = false;
};

}  // namespace Plimora
