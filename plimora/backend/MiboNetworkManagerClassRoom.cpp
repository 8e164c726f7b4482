// The class room operations of the awaitable client: class rooms, the education missions of a town,
// the students' class missions, and the education NPC's FAQ.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

QueryParameters MissionFields(std::int32_t townSeqNo, std::int32_t missionSeqNo) {
  return {Number("educationTownSeqNo", townSeqNo), Number("educationMissionSeqNo", missionSeqNo)};
}

QueryParameters ClassFields(std::int32_t classSeqNo, std::int32_t townSeqNo) {
  return {Number("classSeqNo", classSeqNo), Number("educationTownSeqNo", townSeqNo)};
}

}  // namespace

Awaitable<ResCreateClassRoom> MiboNetworkManager::CreateClassRoom(OptionalText className,
                                                                  std::int32_t educationTownSeqNo,
                                                                  OptionalText classTypeCode, OnErrorAction onError) {
  QueryParameters fields{{"className", std::move(className)},
                         Number("educationTownSeqNo", educationTownSeqNo),
                         {"classTypeCode", std::move(classTypeCode)}};
  co_return co_await Endpoint::Result<ResCreateClassRoom>(Path(NetworkAPI::CreateClassRoom), std::move(fields),
                                                          userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetClassRoomListByPage> MiboNetworkManager::GetClassRoomListByPage(OptionalText schoolId,
                                                                                std::int32_t pageNo,
                                                                                std::int32_t itemCountPage,
                                                                                OptionalText classTypeCode,
                                                                                OnErrorAction onError) {
  QueryParameters fields{{"schoolId", std::move(schoolId)},
                         {"classTypeCode", std::move(classTypeCode)},
                         Number("pageNo", pageNo),
                         Number("itemCountPage", itemCountPage)};
  co_return co_await Endpoint::Result<ResGetClassRoomListByPage>(Path(NetworkAPI::GetClassRoomListByPage),
                                                                 std::move(fields), userData.accessToken(),
                                                                 std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::DeleteClassRoom(std::int32_t classSeqNo, OnErrorAction onError) {
  QueryParameters fields{Number("classSeqNo", classSeqNo)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::DeleteClassRoom), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetAiNpcFaq> MiboNetworkManager::GetAiNpcFaq(std::int32_t educationTownSeqNo, OnErrorAction onError) {
  QueryParameters fields{Number("educationTownSeqNo", educationTownSeqNo)};
  co_return co_await Endpoint::Result<ResGetAiNpcFaq>(Path(NetworkAPI::GetAiNpcFaq), std::move(fields),
                                                      userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResCreateEducationMission> MiboNetworkManager::CreateEducationMission(
    std::int32_t educationTownSeqNo, OptionalText educationMissionName, OptionalText educationMissionDescription,
    OnErrorAction onError) {
  QueryParameters fields{Number("educationTownSeqNo", educationTownSeqNo),
                         {"educationMissionName", std::move(educationMissionName)},
                         {"educationMissionDescription", std::move(educationMissionDescription)}};
  co_return co_await Endpoint::Call<ResCreateEducationMission>(Path(NetworkAPI::CreateEducationMission),
                                                               std::move(fields), userData.accessToken(),
                                                               std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetEducationMission> MiboNetworkManager::GetEducationMission(std::int32_t educationTownSeqNo,
                                                                          OnErrorAction onError) {
  QueryParameters fields{Number("educationTownSeqNo", educationTownSeqNo)};
  co_return co_await Endpoint::Call<ResGetEducationMission>(Path(NetworkAPI::GetEducationMission), std::move(fields),
                                                            userData.accessToken(), std::move(onError),
                                                            Refusal::Absorb);
}

Awaitable<ResSetEducationMissionEndPoint> MiboNetworkManager::SetEducationMissionEndPoint(
    std::int32_t educationTownSeqNo, std::int32_t educationMissionSeqNo, bool endPointYn, OnErrorAction onError) {
  QueryParameters fields = MissionFields(educationTownSeqNo, educationMissionSeqNo);
  fields.push_back({"endPointYn", PlimoraDataBaseExtension::BoolToString(endPointYn)});
  co_return co_await Endpoint::Call<ResSetEducationMissionEndPoint>(Path(NetworkAPI::SetEducationMissionEndPoint),
                                                                    std::move(fields), userData.accessToken(),
                                                                    std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetEducationMission(std::int32_t educationTownSeqNo,
                                                           std::int32_t educationMissionSeqNo,
                                                           OptionalText educationMissionName,
                                                           OptionalText educationMissionDescription,
                                                           OnErrorAction onError) {
  QueryParameters fields = MissionFields(educationTownSeqNo, educationMissionSeqNo);
  fields.push_back({"educationMissionName", std::move(educationMissionName)});
  fields.push_back({"educationMissionDescription", std::move(educationMissionDescription)});
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetEducationMission), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::RemoveEducationMission(std::int32_t educationTownSeqNo,
                                                              std::int32_t educationMissionSeqNo,
                                                              OnErrorAction onError) {
  QueryParameters fields = MissionFields(educationTownSeqNo, educationMissionSeqNo);
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::RemoveEducationMission), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetMyClassMissionList> MiboNetworkManager::GetMyClassMissionList(std::int32_t classSeqNo,
                                                                              std::int32_t educationTownSeqNo,
                                                                              OnErrorAction onError) {
  QueryParameters fields = ClassFields(classSeqNo, educationTownSeqNo);
  co_return co_await Endpoint::Result<ResGetMyClassMissionList>(Path(NetworkAPI::GetMyClassMissionList),
                                                                std::move(fields), userData.accessToken(),
                                                                std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetMyClassMissionStatus(std::int32_t classSeqNo,
                                                               std::int32_t educationTownSeqNo,
                                                               std::int32_t educationMissionSeqNo,
                                                               std::int32_t educationMissionStatusCode,
                                                               OnErrorAction onError) {
  QueryParameters fields = ClassFields(classSeqNo, educationTownSeqNo);
  fields.push_back(Number("educationMissionSeqNo", educationMissionSeqNo));
  fields.push_back(Number("educationMissionStatusCode", educationMissionStatusCode));
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetMyClassMissionStatus), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetClassMissionList> MiboNetworkManager::GetClassMissionList(std::int32_t classSeqNo,
                                                                          std::int32_t educationTownSeqNo,
                                                                          std::int32_t educationMissionSeqNo,
                                                                          OnErrorAction onError) {
  QueryParameters fields = ClassFields(classSeqNo, educationTownSeqNo);
  fields.push_back(Number("educationMissionSeqNo", educationMissionSeqNo));
  co_return co_await Endpoint::Call<ResGetClassMissionList>(Path(NetworkAPI::GetClassMissionList), std::move(fields),
                                                            userData.accessToken(), std::move(onError),
                                                            Refusal::Absorb);
}

}  // namespace Plimora::Network
