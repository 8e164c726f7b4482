// ChangeSeatCanvas: the seat change of the office campus, an object of the campus canvas: its three
// prepared popups (the request to a desk's employee, the empty-seat notice, the pending-request
// notice), the request to the backend, the reload of the own seat and the refresh of the own
// workspace's desks; and the reactions to the seat-change pushes. The last one made is the one in use.
// Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "plimora/campus/ChangeSeatPop.h"

namespace Plimora {

class ZurIduzDesk;

class ChangeSeatCanvas : public Engine::Behaviour {
 public:
  // The refusal for a desk whose employee has not joined yet: the swap needs no approval.
  static constexpr const char* kNotJoinedCode = "10101";

  // ---- set in the template ----
  Engine::Ref<ChangeSeatPop> _sendRequestPop;
  Engine::Ref<ChangeSeatPop> _emptySeatPop;
  Engine::Ref<ChangeSeatPop> _requestingPop;

  ChangeSeatCanvas() = default;
  ChangeSeatCanvas(const ChangeSeatCanvas& other)
      : Engine::Behaviour(other),
        _sendRequestPop(other._sendRequestPop),
        _emptySeatPop(other._emptySeatPop),
        _requestingPop(other._requestingPop) {}

  static ChangeSeatCanvas* Instance() { return _instance.get(); }
  // The desk of the popup opened last.
  ZurIduzDesk* SelectEmployeeInfo() const;

  // The request popup for an occupied desk, the empty-seat popup for an empty one.
  void PopupInit(ZurIduzDesk* employeeinfo);
  void OnClickSendRequest();
  void FindSeatRoutine(ZurIduzDesk* deskInfo);
  // The own seat has moved: the own record is reloaded and the desks refreshed from the reloaded one.
  void OnRequestSuccess();
  void OnRequestFailed(const std::string& failCode);
  // The desks of the workspace of the own seat, cleared and filled again from the backend; nothing
  // when that workspace is not in the scene.
  void RefreshDesks();

  // "0913" the request a colleague sent, "0914" and "0915" the answer to the own one.
  static void RegisterPushes();

  void Awake() override { _instance = this; }
  void OnDestroy() override;

  // The canvas with its popups under `parent`.
  static ChangeSeatCanvas* BuildTemplate(Engine::Transform* parent);

 private:
  void EmptySeatSuccess();
  void OnOwnRecordReloaded();

  Engine::Ref<ZurIduzDesk> _selectEmployeeInfo;
  Engine::EventHandle _reloadHook = 0;
  static inline Engine::Ref<ChangeSeatCanvas> _instance;
};

}  // namespace Plimora
