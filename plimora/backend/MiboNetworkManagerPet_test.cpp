#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kCreated = {{"userSeqNo", 1001},
                       {"petName", "콩이"},
                       {"petTypeCode", "1"},
                       {"petUserCallName", "언니"},
                       {"petActivateYn", "Y"},
                       {"petInitialTalkYn", "N"},
                       {"registrationDatetime", "2026-12-28T07:00:00"}};
const Json kPet = {
    {"userSeqNo", 1001},    {"petName", "콩이"},          {"petTypeCode", "1"},      {"petTypeCodeName", "강아지"},
    {"petActivateYn", "Y"}, {"petCollarAssetSeqNo", 301}, {"petClothAssetSeqNo", 0}, {"petShoesAssetSeqNo", nullptr}};

std::vector<EndpointRow> PetRows() {
  return {
      {"CreatePetInfo",
       "Pet/CreatePetInfo",
       ErrorKind::Action,
       kCreated,
       {{"petName", "콩이"}, {"petTypeCode", "1"}, {"petUserCallName", "언니"}},
       {},
       kCreated,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.CreatePetInfo("콩이", "1", "언니", c.errors.Action())); }},
      {"SetPetInfo without a call name",
       "Pet/SetPetInfo",
       ErrorKind::Action,
       nullptr,
       {{"petName", "콩이"}, {"petTypeCode", "2"}, {"petInitialTalkYn", "Y"}, {"petActivateYn", "N"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) {
         return Yielding(c.client.SetPetInfo("콩이", "2", std::nullopt, "Y", "N", c.errors.Action()));
       }},
      {"GetPetInfo",
       "Pet/GetPetInfo",
       ErrorKind::Action,
       kPet,
       {{"userSeqNo", "1001"}},
       {},
       Json{{"petName", "콩이"}, {"petCollarAssetSeqNo", 301}, {"petClothAssetSeqNo", 0}},
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetPetInfo(c.errors.Action())); }},
      {"SetPetFashion leaves the empty slot out",
       "Pet/SetPetFashion",
       ErrorKind::Action,
       nullptr,
       {{"petCollarAssetSeqNo", "301"},
        {"petClothAssetSeqNo", "302"},
        {"petShoesAssetSeqNo", "-1"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetPetFashion(301, 0, 302, -1, c.errors.Action())); }},
  };
}

class MiboNetworkManagerPetTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerPetTest, EveryOperationInEverySituation) { RunEverySituation(PetRows()); }

TEST_F(MiboNetworkManagerPetTest, AWornSlotTheReplyLeavesOutOrNullsStaysEmpty) {
  backend.Script("Pet/GetPetInfo", Reply::Envelope(200, "ok", kPet));
  std::optional<ResGetPetInfo> pet = Await(Client().GetPetInfo());
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->petCollarAssetSeqNo, 301);
  EXPECT_EQ(pet->petClothAssetSeqNo, 0) << "0 is an asset number, not an empty slot";
  EXPECT_EQ(pet->petCapAssetSeqNo, std::nullopt);
  EXPECT_EQ(pet->petShoesAssetSeqNo, std::nullopt);
}

}  // namespace
}  // namespace Plimora::Network
