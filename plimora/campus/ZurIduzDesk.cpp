#include "plimora/campus/ZurIduzDesk.h"

#include "engine/core/GameObject.h"
#include "plimora/campus/ZurIduzWorkSpace.h"

namespace Plimora {

ZurIduzWorkSpace* ZurIduzDesk::Owner() const { return _owner.get(); }

void ZurIduzDesk::Awake() {
  if (!_userInfo && _namePlate) _namePlate->gameObject()->SetActive(false);
}

void ZurIduzDesk::Init(const Network::SeatEmployeeinfo& data, ZurIduzWorkSpace* owner) {
  _owner = owner;
  _userInfo = data;
  if (!_namePlate) return;
  _namePlate->SetText(data.employeeInformation.employeeName);
  _namePlate->gameObject()->SetActive(true);
}

void ZurIduzDesk::Clear() {
  _userInfo.reset();
  if (_namePlate) _namePlate->gameObject()->SetActive(false);
}

}  // namespace Plimora
