// Reading an organisation's answer of 5,000 employees as the own-record load does: the reply read
// typed into `UserOrganizationInfo` records by the transport, then kept with its member list by the
// organisation service. Beside it the JSON library's own parse of the same text into its tree, and
// the ordered tree the typed read starts from: the measures to stay near.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/TestEngine.h"
#include "engine/json/Json.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/campus/OrganizationManager.h"

namespace {

using Plimora::Network::GetUserOrgInfoResult;
using Plimora::Network::NetworkUtility;
using Plimora::Network::PlimoraDataBase;
using Plimora::Network::UserOrganizationInfo;

constexpr int kEmployees = 5000;

// Numbers run from 10000 to 14999, five digits for each employee, so no two share a `userSeqNo`.
// The fields are filled in order because later ones are built from earlier ones: `userInformation`
// takes the nickname, phone number and image path already set in `e`.
UserOrganizationInfo Employee(int i) {
  const std::string no = std::to_string(10000 + i);
  UserOrganizationInfo e;
  e.userSeqNo = no;
  e.phoneNo = "U2FsdGVkX1+" + no + "q3v9Jx0aQ==";
  e.nickname = "직원" + no;
  e.profileImageFilePath = "profile/" + no + "/image.png";
  e.userStatusCode = "0101";
  // One in nine gets "N": employees 0, 9, 18 and so on.
  e.workInformation = {"3501", "근무 중", i % 9 == 0 ? "N" : "Y"};
  e.userInformation = {no, e.nickname, e.phoneNo, "3501", "근무 중", "Y", e.profileImageFilePath};
  e.organizationInformation = {"1", "R&D 파크", "3101", "3201", "2024-03-01 09:00:00", "1", "2026-12-01 18:00:00", "1"};
  e.employeeInformation = {std::to_string(i + 1), "E-" + no, "김직원" + no, e.phoneNo, "J1", "책임"};
  // Spreads the 5,000 employees over 40 teams of 125. Employee 83 has remainder 3 and lands in
  // "T3".
  e.teamInformation.organizationTeamCode = "T" + std::to_string(i % 40);
  e.teamInformation.organizationTeamName = "플랫폼팀 " + std::to_string(i % 40);
  e.teamInformation.organizationTeamRoleCode = i % 40 == 0 ? "3301" : "3302";
  e.teamInformation.organizationTeamRoleCodeName = i % 40 == 0 ? "팀장" : "팀원";
  // A reference, so the lines below write into `e` itself. Each number is set before the name that
  // is built from it.
  auto& seat = e.officeSeatInformation;
  // Floor, module and seat cycle with periods 5, 6 and 12. Employee 17 gets floor 3, module 6 and
  // seat 6, and the whole combination repeats after 60 employees, so many share a seat.
  seat.officeFloorNo = std::to_string(1 + i % 5);
  seat.officeFloorName = seat.officeFloorNo + "층";
  seat.officeFloorSceneName = "NQ_R&D_" + seat.officeFloorNo + "F";
  seat.officeModuleNo = std::to_string(1 + i % 6);
  seat.officeModuleName = seat.officeModuleNo + "모듈";
  seat.officeSeatNo = std::to_string(1 + i % 12);
  seat.officeSeatName = seat.officeSeatNo + "번";
  seat.officeSeatLocationX = "-3.3";
  seat.officeSeatLocationY = "0";
  seat.officeSeatLocationZ = "2.4";
  return e;
}

std::string MakeReply() {
  PlimoraDataBase<GetUserOrgInfoResult> reply;
  reply.code = 200;
  reply.message = "success";
  GetUserOrgInfoResult result;
  // The count travels as text and comes from `kEmployees`, as does the loop's bound, so the two
  // stay equal when the constant changes.
  result.userOrgInformationCount = std::to_string(kEmployees);
  for (int i = 0; i < kEmployees; ++i) result.userOrgInformationList.push_back(Employee(i));
  reply.result = std::move(result);
  return Engine::Json::ToJson(reply);
}

// Made before the benchmarks run, so the cost of building 5,000 records and writing them out stays
// outside the measurements.
const std::string kReply = MakeReply();

// The own user is not among them: the lists are replaced without the team-tree request.
void BM_ReadOrgMembers(benchmark::State& state) {
  Engine::TestEngine engine;
  Plimora::OrganizationManager* organization = Plimora::OrganizationManager::Instance();
  for (auto _ : state) {
    auto reply = NetworkUtility::ReadReply<PlimoraDataBase<GetUserOrgInfoResult>>(kReply);
    // Both levels are checked because the line after dereferences the result. `SkipWithError`
    // marks the run as failed but does not leave the loop, hence the `break`.
    if (!reply || !reply->result) {
      state.SkipWithError("the answer did not read");
      break;
    }
    // Employee numbers start at 10000, so "0" matches none of them.
    organization->SetMyOrgInfo(*reply->result, "0");
    benchmark::DoNotOptimize(organization->OrgMemberData().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
  state.counters["reply_bytes"] = static_cast<double>(kReply.size());
  // Read after the loop from what the service still holds: 5,000 shows that each pass replaced the
  // list and did not add to it.
  state.counters["members"] = static_cast<double>(organization->OrgMemberData().size());
}
BENCHMARK(BM_ReadOrgMembers)->Unit(benchmark::kMillisecond);

void BM_ParseOrgMembersLibraryTree(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ParseOrgMembersLibraryTree)->Unit(benchmark::kMillisecond);

void BM_ParseOrgMembersTree(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = Engine::Json::Parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ParseOrgMembersTree)->Unit(benchmark::kMillisecond);

}  // namespace
