// The fixture of the desk and seat-change tests: the second floor's first workspace as it ships, its
// desks filled from the dev backend: the dev user at desk 1, the second dev user (a name with markup
// in it) at desk 2, the default profile's team leader, who has no account, at desk 5; desk 7 empty.
// The player walks up to the chairs. Tests only; main thread.
#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/core/Client.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/PushTesting.h"
#include "plimora/world/BenchInteraction.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora::Testing {

class ZurIduzDeskTest : public ZurIduzTest {
 protected:
  static constexpr const char* kDesigner = "<i>디자이너</i>";

  void SetUp() override {
    ZurIduzTest::SetUp();
    ASSERT_NE(Plimora::Client::Instance(), nullptr);
    other = backend.TEST_IssueToken(1002);
    ASSERT_TRUE(HireEmployee(other, "1001", "개발자", "2", "1", "1"));
    ASSERT_TRUE(HireEmployee(other, "1002", kDesigner, "2", "1", "2"));
    OrganizationManager::Instance()->GetMyOrganizationInfo();
    ASSERT_TRUE(TickUntil([] { return OwnSeat() == "2/1/1"; }));
    GoTo(ParkArea::F2);
    workspace = dynamic_cast<ZurIduzWorkSpace*>(Module("M1WorkSpace"));
    ASSERT_NE(workspace, nullptr);
    workspace->AssignOfficeSeatInfo();
    ASSERT_TRUE(TickUntil([&] { return workspace->UserList().has_value() && Desk(2)->UserInfo(); }));
  }

  static std::string OwnSeat() {
    const auto& own = OrganizationManager::Instance()->MyInfo();
    if (!own) return "none";
    const Network::OfficeSeatInfo& seat = own->officeSeatInformation;
    return seat.officeFloorNo + "/" + seat.officeModuleNo + "/" + seat.officeSeatNo;
  }
  ZurIduzDesk* Desk(int index) const {
    for (const Engine::Ref<ZurIduzDesk>& desk : workspace->_desks)
      if (desk && desk->IDX() == index) return desk.get();
    return nullptr;
  }
  static InteractionModule* Picker() { return Plimora::Client::Instance()->Player()->interactionModule.get(); }
  // The player stands a step before the desk's chair, facing it, until the picker has chosen it.
  bool WalkUpTo(ZurIduzDesk* desk) {
    Engine::Transform* chair = desk->transform()->Find(ZurIduzDesk::kChairName);
    Engine::Transform* body = Plimora::Client::Instance()->Player()->playerController->transform();
    body->SetPosition(chair->position() - desk->transform()->forward() * 1.0f);
    body->SetRotation(desk->transform()->rotation());
    return TickUntil([&] { return Picker()->CurrentInteraction() == desk->_interaction.get(); });
  }
  // Far from every desk, until no interaction is current.
  bool WalkAway() {
    Plimora::Client::Instance()->Player()->playerController->transform()->SetPosition({0, 0, -10});
    return TickUntil([] { return Picker()->CurrentInteraction() == nullptr; });
  }

  // A push of that type through the production dispatch, from the push service's own thread.
  void Push(const char* type) {
    CloudServicesManager::Instance()->Initialize();
    Testing::DeliverPushSentNow(type, std::string("desk-") + type + "-" + std::to_string(++pushes));
    EXPECT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
  }
  // The occupant's user number, "" for an empty desk.
  std::string SeatedAt(int index) const {
    const ZurIduzDesk* desk = Desk(index);
    return desk && desk->UserInfo() ? desk->UserInfo()->userInformation.userSeqNo : "";
  }

  std::string other;
  ZurIduzWorkSpace* workspace = nullptr;
  int pushes = 0;
};

}  // namespace Plimora::Testing
