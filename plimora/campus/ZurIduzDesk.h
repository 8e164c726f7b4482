// ZurIduzDesk: one office desk of a campus workspace, in least form: its place (desk, floor and
// module index, set in the scene), its occupant from the workspace's seat list and the name on its
// plate. The name tag, the chair's desk bar, memo, seat-change and calendar controls come with the
// desks' own work. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/backend/OrganizationRecords.h"

namespace Plimora {

class ZurIduzWorkSpace;

struct ZurIduzDeskInfo {
  std::int32_t DeskIdx = -1;
  std::int32_t FloorIdx = -1;
  std::int32_t ModuleIdx = -1;
};

class ZurIduzDesk : public Engine::Behaviour {
 public:
  // ---- set in the scene ----
  ZurIduzDeskInfo _info;
  Engine::Ref<Engine::TextMesh> _namePlate;

  ZurIduzDesk() = default;
  ZurIduzDesk(const ZurIduzDesk& other) : Engine::Behaviour(other), _info(other._info), _namePlate(other._namePlate) {}

  std::int32_t IDX() const { return _info.DeskIdx; }
  std::int32_t FloorIDX() const { return _info.FloorIdx; }
  std::int32_t ModuleIDX() const { return _info.ModuleIdx; }
  const std::optional<Network::SeatEmployeeinfo>& UserInfo() const { return _userInfo; }
  // Out of line: the workspace type is only declared here.
  ZurIduzWorkSpace* Owner() const;

  void Init(const Network::SeatEmployeeinfo& data, ZurIduzWorkSpace* owner);
  void Clear();

  void Awake() override;

 private:
  std::optional<Network::SeatEmployeeinfo> _userInfo;
  Engine::Ref<ZurIduzWorkSpace> _owner;
};

}  // namespace Plimora
