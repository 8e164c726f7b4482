// The education town operations of the awaitable client: the school search, creating, copying,
// listing, saving, renaming and deleting education towns, and the teacher code check.
#include <string>

#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/ProtectedFields.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// The town record as JSON ("null" for none), sent as "educationtown.edutown".
void AddTownFile(Engine::WebForm& form, const std::optional<MiboTownServerData>& serverData) {
  const std::string json = serverData ? Engine::Json::ToJson(*serverData) : std::string("null");
  form.AddBinaryData("educationTownFile", Engine::Bytes(json.begin(), json.end()), "educationtown.edutown");
}

void AddPicture(Engine::WebForm& form, const Engine::Texture2D& picture) {
  form.AddBinaryData("educationTownImageFile", picture.EncodeToPNG(), "educationtown.png");
}

Engine::WebForm CreateForm(const OptionalText& name, const std::optional<MiboTownServerData>& serverData,
                           const std::shared_ptr<Engine::Texture2D>& picture) {
  Engine::WebForm form = NetworkUtility::GetQuery({{"educationTownName", name}});
  AddTownFile(form, serverData);
  // The callers always pass the screen's thumbnail.
  if (picture) AddPicture(form, *picture);
  return form;
}

// A rename sends a name alone, a save the town and its picture; the empty "temp" part goes with both.
Engine::WebForm SaveForm(std::int32_t seqNo, const OptionalText& name,
                         const std::optional<MiboTownServerData>& serverData,
                         const std::shared_ptr<Engine::Texture2D>& picture) {
  QueryParameters fields{Number("educationTownSeqNo", seqNo)};
  if (name && !name->empty()) fields.push_back({"educationTownName", name});
  Engine::WebForm form = NetworkUtility::GetQuery(fields);
  form.AddBinaryData("temp", Engine::Bytes(), "temp.tmp");
  if (serverData) AddTownFile(form, serverData);
  if (picture) AddPicture(form, *picture);
  return form;
}

}  // namespace

Awaitable<ResSearchPublicSchool> MiboNetworkManager::SearchPublicSchool(OptionalText searchWord,
                                                                        OptionalText schoolTypeCode,
                                                                        OnErrorAction onError) {
  QueryParameters fields{{"seachWord", std::move(searchWord)}, {"schoolTypeCode", std::move(schoolTypeCode)}};
  co_return co_await Endpoint::Result<ResSearchPublicSchool>(Path(NetworkAPI::SearchPublicSchool), std::move(fields),
                                                             userData.accessToken(), std::move(onError),
                                                             Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::CreateEducationTown(OptionalText educationTownName,
                                                           std::optional<MiboTownServerData> serverData,
                                                           std::shared_ptr<Engine::Texture2D> educationTownImage,
                                                           OnErrorWithException onError) {
  Engine::WebForm form = CreateForm(educationTownName, serverData, educationTownImage);
  std::optional<ResCreateEducationTown> reply = co_await Endpoint::Send<ResCreateEducationTown>(
      Path(NetworkAPI::CreateEducationTown), std::move(form), userData.accessToken(), std::move(onError),
      Refusal::LogToCallback);
  co_return reply.has_value();
}

Engine::Task<bool> MiboNetworkManager::CopyEducationTown(std::int32_t educationTownSeqNo,
                                                         OnErrorWithException onError) {
  QueryParameters fields{Number("educationTownSeqNo", educationTownSeqNo)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CopyEducationTown), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::LogToCallback);
}

Awaitable<ResEducationTownListByPage> MiboNetworkManager::EducationTownListByPage(std::int32_t pageNo,
                                                                                  std::int32_t itemCountPage,
                                                                                  bool editYn, OnErrorAction onError) {
  QueryParameters fields{{"editYn", PlimoraDataBaseExtension::BoolToString(editYn)},
                         Number("pageNo", pageNo),
                         Number("itemCountPage", itemCountPage)};
  co_return co_await Endpoint::Result<ResEducationTownListByPage>(Path(NetworkAPI::EducationTownListByPage),
                                                                  std::move(fields), userData.accessToken(),
                                                                  std::move(onError), Refusal::Absorb);
}

Engine::Task<std::int32_t> MiboNetworkManager::SetEducationTown(std::int32_t educationTownSeqNo,
                                                                OptionalText educationTownName,
                                                                std::optional<MiboTownServerData> serverData,
                                                                std::shared_ptr<Engine::Texture2D> educationTownImage,
                                                                OnErrorAction onError) {
  Engine::WebForm form = SaveForm(educationTownSeqNo, educationTownName, serverData, educationTownImage);
  std::optional<ResCreateEducationTown> reply = co_await Endpoint::Send<ResCreateEducationTown>(
      Path(NetworkAPI::SetEducationTown), std::move(form), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  co_return reply ? reply->educationTownSeqNo : 0;
}

Engine::Task<bool> MiboNetworkManager::DeleteEducationTown(std::int32_t educationTownSeqNo,
                                                           OnErrorWithException onError) {
  QueryParameters fields{Number("educationTownSeqNo", educationTownSeqNo)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::DeleteEducationTown), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::LogToCallback);
}

Engine::Task<bool> MiboNetworkManager::CheckTeacherCodeValidation(OptionalText teacherCode, OnErrorAction onError) {
  QueryParameters fields{{"teacherCode", ProtectedFields::Aes(teacherCode, "CheckTeacherCodeValidation"), true}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CheckTeacherCodeValidation), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
