/*
 * Carries a seat change from the chosen desk to the refreshed workspace. PopupInit opens a popup
 * and remembers the desk, the popup's confirm sends the request for it, and the reply either
 * reloads the own record or opens another popup for the same desk. The desks are refreshed from
 * the listener on that reload. Replies arrive later, so callbacks hold weak references and do
 * nothing once the canvas is gone.
 */
#include "plimora/campus/ChangeSeatCanvas.h"

#include <utility>

#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/FCMCode.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

ZurIduzDesk* ChangeSeatCanvas::SelectEmployeeInfo() const { return _selectEmployeeInfo.get(); }

void ChangeSeatCanvas::PopupInit(ZurIduzDesk* employeeinfo) {
  // A null desk changes nothing: no popup opens and the desk chosen before stays selected.
  if (!employeeinfo) return;
  ChangeSeatPop* pop = (employeeinfo->UserInfo() ? _sendRequestPop : _emptySeatPop).get();
  if (pop) pop->PopInit(employeeinfo);
  // The confirm and a refusal both read the desk from here, long after the click that opened the
  // popup.
  _selectEmployeeInfo = employeeinfo;
}

void ChangeSeatCanvas::OnClickSendRequest() { FindSeatRoutine(_selectEmployeeInfo.get()); }

void ChangeSeatCanvas::FindSeatRoutine(ZurIduzDesk* deskInfo) {
  if (!deskInfo) return;
  const Engine::Ref<ChangeSeatCanvas> self(this);
  Network::NetworkManager::Instance()->RequestEmployeeSeatChange(
      std::to_string(deskInfo->FloorIDX()), std::to_string(deskInfo->ModuleIDX()), std::to_string(deskInfo->IDX()),
      [self] {
        if (self) self->OnRequestSuccess();
      },
      [self](const std::string& code) {
        if (self) self->OnRequestFailed(code);
      });
}

void ChangeSeatCanvas::OnRequestSuccess() { EmptySeatSuccess(); }

void ChangeSeatCanvas::OnRequestFailed(const std::string& failCode) {
  // "10101" leads to the empty-seat popup, whose confirm sends the same request again; "10100",
  // for example, leads to the pending notice. If the desk has been destroyed meanwhile, PopInit
  // gets null and nothing opens.
  ChangeSeatPop* pop = (failCode == kNotJoinedCode ? _emptySeatPop : _requestingPop).get();
  if (pop) pop->PopInit(_selectEmployeeInfo.get());
}

// Refreshed from the record held before, the desks would be those of the seat just left: the
// workspace of the new seat is refreshed once its record has come in.
void ChangeSeatCanvas::EmptySeatSuccess() {
  OrganizationManager* organization = OrganizationManager::Instance();
  // Zero means no listener is registered. A second success before the reload arrives reuses the
  // first listener instead of adding another.
  if (!_reloadHook)
    _reloadHook = organization->OnUpdateMyOrgListener.Add([self = Engine::Ref<ChangeSeatCanvas>(this)] {
      if (self) self->OnOwnRecordReloaded();
    });
  // Asked for only after the listener is in place, so the answer cannot come before it.
  organization->GetMyOrganizationInfo();
}

void ChangeSeatCanvas::OnOwnRecordReloaded() {
  // The listener serves one reload: later updates of the own record, made for other reasons, do
  // not refresh the desks. The handle is zeroed so that the next success can register again.
  OrganizationManager::Instance()->OnUpdateMyOrgListener.Remove(std::exchange(_reloadHook, 0));
  RefreshDesks();
}

void ChangeSeatCanvas::OnDestroy() {
  // A newer canvas may already have taken the slot, and then it must stay.
  if (_instance.get() == this) _instance = nullptr;
  if (OrganizationManager* organization = OrganizationManager::GetInstance(); organization && _reloadHook)
    organization->OnUpdateMyOrgListener.Remove(std::exchange(_reloadHook, 0));
}

void ChangeSeatCanvas::RefreshDesks() {
  const auto& mine = OrganizationManager::Instance()->MyInfo();
  ZurIduz* park = ZurIduz::Current();
  if (!mine || !park) return;
  const std::string key = ZurIduz_tp::ChangeModuleNoToModuleKey(mine->officeSeatInformation.officeModuleNo);
  // The converter answers with the text "NULL", not an empty key, for a module number it has no
  // key for.
  if (key == "NULL") return;
  // The cast gives null both for a module that is not there and for one that is no workspace.
  if (auto* workSpace = dynamic_cast<ZurIduzWorkSpace*>(park->MaybeGetModule(key))) workSpace->RefreshInfo();
}

void ChangeSeatCanvas::RegisterPushes() {
  using Clock = CloudServicesManager::Clock;
  using Data = CloudServicesManager::MessageData;
  CloudServicesManager::AddFeaturePushAction(std::string(FCMCode::ReceiveChangeSeat), [](const Data&, Clock::time_point) {
    Network::NetworkManager::Instance()->GetEmployeeSeatChange();
  });
  CloudServicesManager::AddFeaturePushAction(std::string(FCMCode::ReceiveChangeSeat_Y),
                                             [](const Data&, Clock::time_point) {
                                               OrganizationManager::Instance()->GetMyOrganizationInfo();
                                               // The canvas is looked up when the push arrives, as
                                               // the one in use can change after registration.
                                               if (ChangeSeatCanvas* canvas = Instance()) canvas->RefreshDesks();
                                               Network::NetworkManager::Instance()->GetRequestAcceptYN(true);
                                             });
  CloudServicesManager::AddFeaturePushAction(std::string(FCMCode::ReceiveChangeSeat_N),
                                             [](const Data&, Clock::time_point) {
                                               Network::NetworkManager::Instance()->GetRequestAcceptYN(false);
                                             });
}

namespace {

// A prepared popup of the canvas: hidden, and hidden again by its own close.
ChangeSeatPop* PreparedSeatPop(Engine::Transform* parent, const char* name, ChangeSeatPopupType type) {
  Engine::RectTransform* holder = UI::UIBuild::StretchChild(name, parent);
  ChangeSeatPop* pop = ChangeSeatPop::BuildPanel(holder, type);
  // With the flag left on, Dismiss would destroy the root of the hierarchy, and with it the canvas
  // and its other popups.
  pop->_closeRemovesRoot = false;
  pop->gameObject()->SetActive(false);
  return pop;
}

// The popup's confirm sends the request for the desk the canvas remembers.
void AddSeatRequestConfirm(ChangeSeatPop* pop, ChangeSeatCanvas* canvas) {
  // Takes the height of the panel's accept and decline row, which stays hidden in popups opened
  // for a desk.
  Engine::Button* send = UI::UIBuild::MakeButton("SendRequestButton", pop->transform(), "신청", {300, 100}, {0, -220});
  send->onClick.AddPersistentListener(
      [self = Engine::Ref<ChangeSeatCanvas>(canvas), popup = Engine::Ref<ChangeSeatPop>(pop)] {
        if (popup) {
          // The popup closes before the request goes out, so a refusal that opens this same popup
          // again is not hidden by its own confirm.
          popup->OnClickClose();
          popup->Dismiss();
        }
        if (self) self->OnClickSendRequest();
      });
}

}  // namespace

ChangeSeatCanvas* ChangeSeatCanvas::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* rect = UI::UIBuild::StretchChild("ChangeSeatCanvas", parent);
  auto* canvas = rect->gameObject()->AddComponent<ChangeSeatCanvas>();
  canvas->_sendRequestPop = PreparedSeatPop(rect, "SendRequestPop", ChangeSeatPopupType::SendRequest);
  canvas->_emptySeatPop = PreparedSeatPop(rect, "EmptySeatPop", ChangeSeatPopupType::EmptySeat);
  canvas->_requestingPop = PreparedSeatPop(rect, "RequestingPop", ChangeSeatPopupType::Requesting);
  // Only these two popups can send; the pending notice gets no confirm button.
  AddSeatRequestConfirm(canvas->_sendRequestPop.get(), canvas);
  AddSeatRequestConfirm(canvas->_emptySeatPop.get(), canvas);
  return canvas;
}

}  // namespace Plimora
