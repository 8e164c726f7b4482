#include "apps/devbackend/FarmService.h"

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {

std::optional<int> FarmService::Writer(const RecordedRequest& request) const {
  // Only the owner writes a farm: the token says who that is, whatever the form claims.
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user || (request.Field("userSeqNo") && request.IntField("userSeqNo") != user)) return std::nullopt;
  return user;
}

Reply FarmService::Farm(const RecordedRequest& request) const {
  const std::optional<int> owner = request.IntField("userSeqNo");
  if (!owner) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such user");
  std::lock_guard lock(mutex_);
  if (!farmFiles_.contains(*owner)) return accounts_.Refused(kNoFarmCode, "no farm");
  return accounts_.Success(
      {{"userSeqNo", *owner},
       {"userFarmFilePath", backend_.BaseUrl() + kFarmFilePath + "?userSeqNo=" + std::to_string(*owner)}});
}

Reply FarmService::Create(const RecordedRequest& request) { return Write(request, true); }

Reply FarmService::Save(const RecordedRequest& request) { return Write(request, false); }

Reply FarmService::Write(const RecordedRequest& request, bool create) {
  const std::optional<int> user = Writer(request);
  const FilePart* file = request.File("userFarmFile");
  if (!user) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your farm");
  if (!file) return accounts_.Refused(accounts_.InvalidRequestCode(), "no farm file");
  std::lock_guard lock(mutex_);
  if (!create && !farmFiles_.contains(*user)) return accounts_.Refused(kNoFarmCode, "no farm");
  farmFiles_[*user] = file->bytes;
  return accounts_.Success();
}

Json FarmService::InventoryListLocked(int user) const {
  Json list = Json::array();
  if (const auto held = items_.find(user); held != items_.end())
    for (const auto& [item, count] : held->second)
      list.push_back({{"itemSeqNo", std::to_string(item)}, {"itemCount", cipher_.AesEncrypt(std::to_string(count))}});
  return {{"userInventoryList", std::move(list)}};
}

Reply FarmService::Inventory(const RecordedRequest& request) const {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  return accounts_.Success(InventoryListLocked(*user));
}

Reply FarmService::UseItem(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> item = request.IntField("itemSeqNo");
  const std::optional<std::string> clear = cipher_.AesDecrypt(request.Field("useCount").value_or(""));
  const int count = clear && !clear->empty() && clear->find_first_not_of("0123456789") == std::string::npos
                        ? std::stoi(*clear)
                        : 0;
  if (!item || count <= 0) return accounts_.Refused(accounts_.InvalidRequestCode(), "an item and a count are needed");
  std::lock_guard lock(mutex_);
  int& held = items_[*user][*item];
  if (held < count) return accounts_.Refused(accounts_.InvalidRequestCode(), "not enough items");
  held -= count;
  return accounts_.Success(InventoryListLocked(*user));
}

Reply FarmService::BuySeed(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> item = request.IntField("itemSeqNo");
  const bool seed = request.Field("itemStoreSeqNo") == "3" && request.Field("itemGroupCode") == "5101" &&
                    request.Field("itemTypeCode") == "5201" && item && *item >= 2 && *item <= 4;
  if (!seed) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such item in the store");
  if (!accounts_.SpendCoins(*user, kSeedPrice)) return accounts_.Refused(kNotEnoughCoinsCode, "not enough coins");
  std::lock_guard lock(mutex_);
  ++items_[*user][*item];
  return accounts_.Success(InventoryListLocked(*user));
}

Reply FarmService::Harvest(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  return accounts_.Success({{"userSeqNo", *user}, {"userHarvestCount", ++harvests_[*user]}});
}

Reply FarmService::FarmFile(const RecordedRequest& request) const {
  const std::optional<int> owner = request.IntQuery("userSeqNo");
  std::lock_guard lock(mutex_);
  const auto farm = owner ? farmFiles_.find(*owner) : farmFiles_.end();
  if (farm == farmFiles_.end()) return Reply::Raw("no such farm file", "text/plain; charset=utf-8", 404);
  return Reply::Raw(farm->second, "application/octet-stream");
}

}  // namespace Plimora::Dev
