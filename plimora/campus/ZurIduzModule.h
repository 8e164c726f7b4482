// ZurIduzModule: one module of a campus area (a workspace, the restaurant, a meeting room, ...): a
// zone of the area's scene with an entrance and an exit trigger and, unless it says otherwise, a
// session of its own, named after the area, the kind's suffix and an extra part. Entering and
// leaving ask first, switch the session and put the player at the module's enter or exit point; the
// bookkeeping after every session connect keeps the triggers right. The kinds add what they do
// inside. Owned by its GameObject; registered with the session manager while it has an owner; main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/session/ISessionConnectedHandler.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class ZurIduzModule : public Engine::Behaviour, public ISessionConnectedHandler {
 public:
  static constexpr const char* kAskFormat = "{0} 하시겠습니까?";
  static constexpr const char* kEnterWord = "입장";
  static constexpr const char* kExitWord = "퇴장";

  // ---- set in the scene ----
  Engine::Ref<TriggerArea> _entranceArea;
  Engine::Ref<TriggerArea> _exitArea;
  Engine::Ref<SpawnSetting> _enterSpawn;
  Engine::Ref<SpawnSetting> _exitSpawn;
  std::string _addSessionName;
  Engine::Ref<ZurIduz> _owner;
  Engine::Ref<ZurIduzModule> _parentModule;
  std::string _floorNo;
  std::string _moduleNo;
  std::string _key;
  bool _shouldConnectSession = true;

  ZurIduzModule() = default;
  ZurIduzModule(const ZurIduzModule& other)
      : Engine::Behaviour(other),
        _entranceArea(other._entranceArea),
        _exitArea(other._exitArea),
        _enterSpawn(other._enterSpawn),
        _exitSpawn(other._exitSpawn),
        _addSessionName(other._addSessionName),
        _owner(other._owner),
        _parentModule(other._parentModule),
        _floorNo(other._floorNo),
        _moduleNo(other._moduleNo),
        _key(other._key),
        _shouldConnectSession(other._shouldConnectSession) {}

  // The module the player is in now, or null.
  static ZurIduzModule* CurrentModule() { return currentModule.get(); }

  const std::string& FloorNo() const { return _floorNo; }
  const std::string& Key() const { return _key; }
  const std::string& AddSessionName() const { return _addSessionName; }
  std::string ModuleSession() const { return std::string(_moduleSession()); }
  // The owner's session name, the kind's suffix and the extra part.
  std::string ModuleSessionName() const;
  bool IsPlayerExistInModule() const { return _isPlayerExistInModule; }

  virtual std::string_view _moduleSession() const { return {}; }
  std::string _moduleScene() const { return _owner ? _owner->CurrentSceneName() : std::string(); }
  virtual bool ShouldShowParkBotButton() const { return true; }

  void OnTriggerEntranceArea();
  void OnTriggerEntranceArea(bool loading) { ConnectToModuleSession(loading); }
  void OnTriggerExitArea();
  void ConnectToModuleSession(bool loading);
  void ConnectToOwnerSession();
  void ConnectToParentModuleSession();
  void OnTriggerCheckPopUpUI(const std::string& str, std::function<void()> confirmAction,
                             std::function<void()> cancelAction);
  void MoveToEnterPos();
  void MoveToExitPos();
  void SetColliderActive(bool value);

  void OnSuccessSessionConnect() override;
  virtual void OnEnterMoudle();
  virtual void OnExitMoudle();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Both triggers' objects.
  void SetTriggers(bool entrance, bool exit);
  void Connect(const std::string& sessionName, bool loading);
  // Leaving for another session: the module is left once that session is in.
  void ConnectThenExit(const std::string& sessionName, bool hideBotButton);

  std::function<void()> _onFinishConnect;
  bool _isPlayerExistInModule = false;
  bool _isMoveToParentModule = false;
  bool _registered = false;
  static inline Engine::Ref<ZurIduzModule> currentModule;
};

}  // namespace Plimora
