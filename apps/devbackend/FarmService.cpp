#include "apps/devbackend/FarmService.h"

#include <charconv>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
namespace {

std::optional<int> FarmOwnerNumber(const std::optional<std::string>& text) {
  int number = 0;
  if (!text || text->empty()) return std::nullopt;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> FarmService::Writer(const RecordedRequest& request) const {
  // Only the owner writes a farm: the token says who that is, whatever the form claims.
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user || (request.Field("userSeqNo") && request.IntField("userSeqNo") != user)) return std::nullopt;
  return user;
}

Reply FarmService::Farm(const RecordedRequest& request) const {
  const std::optional<int> owner = FarmOwnerNumber(request.Field("userSeqNo"));
  if (!owner) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such user");
  std::lock_guard lock(mutex_);
  if (!farmFiles_.contains(*owner)) return Reply::HttpError(kNoFarmCode, kNoFarmCode, "no farm");
  return accounts_.Success(
      {{"userSeqNo", *owner},
       {"userFarmFilePath", backend_.BaseUrl() + kFarmFilePath + "?userSeqNo=" + std::to_string(*owner)}});
}

Reply FarmService::Create(const RecordedRequest& request) {
  const std::optional<int> user = Writer(request);
  const FilePart* file = request.File("userFarmFile");
  if (!user) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your farm");
  if (!file) return accounts_.Refused(accounts_.InvalidRequestCode(), "no farm file");
  std::lock_guard lock(mutex_);
  farmFiles_[*user] = file->bytes;
  return accounts_.Success();
}

Reply FarmService::Save(const RecordedRequest& request) {
  const std::optional<int> user = Writer(request);
  const FilePart* file = request.File("userFarmFile");
  if (!user) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your farm");
  if (!file) return accounts_.Refused(accounts_.InvalidRequestCode(), "no farm file");
  std::lock_guard lock(mutex_);
  const auto farm = farmFiles_.find(*user);
  if (farm == farmFiles_.end()) return Reply::HttpError(kNoFarmCode, kNoFarmCode, "no farm");
  farm->second = file->bytes;
  return accounts_.Success();
}

Reply FarmService::FarmFile(const RecordedRequest& request) const {
  const std::optional<int> owner = FarmOwnerNumber(request.Query("userSeqNo"));
  std::lock_guard lock(mutex_);
  const auto farm = owner ? farmFiles_.find(*owner) : farmFiles_.end();
  if (farm == farmFiles_.end()) return Reply::Raw("no such farm file", "text/plain; charset=utf-8", 404);
  return Reply::Raw(farm->second, "application/octet-stream");
}

}  // namespace Plimora::Dev
