// ZurIduzWorkSpace: a workspace module of the campus: entering it fills its desks with the employees
// the backend seats there ("Organization/GetOfficeSeatEmployeeList" by floor and module), leaving it
// clears them. Owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzModule.h"

namespace Plimora {

class ZurIduzWorkSpace : public ZurIduzModule {
 public:
  // Set in the scene, in the desks' order.
  std::vector<Engine::Ref<ZurIduzDesk>> _desks;

  ZurIduzWorkSpace() = default;
  ZurIduzWorkSpace(const ZurIduzWorkSpace& other) : ZurIduzModule(other), _desks(other._desks) {}

  std::string_view _moduleSession() const override { return "_WorkSpace"; }
  const std::optional<Network::GetOfficeSeatEmployeeListResult>& UserList() const { return _userList; }

  // A failed request leaves the desks as they are.
  void AssignOfficeSeatInfo();
  void RefreshInfo();

  // The transform of the first desk of that number, entering the workspace (it counts as inside and
  // its desks are requested); the workspace's own when no desk has it.
  Engine::Transform* GetDeskNo(std::int32_t num);
  std::optional<std::int32_t> SelectedDesk() const { return _selectDeskNum; }

  void OnEnterMoudle() override;
  void OnExitMoudle() override;

 private:
  void RequestSeats();
  void FillDesks(const Network::GetOfficeSeatEmployeeListResult& result);
  void ClearDesks();

  std::optional<Network::GetOfficeSeatEmployeeListResult> _userList;
  std::optional<std::int32_t> _selectDeskNum;
};

}  // namespace Plimora
