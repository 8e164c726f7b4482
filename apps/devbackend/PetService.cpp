#include "apps/devbackend/PetService.h"

namespace Plimora::Dev {
namespace {

constexpr const char* kPetSlots[] = {"petCollarAssetSeqNo", "petCapAssetSeqNo", "petClothAssetSeqNo",
                                     "petShoesAssetSeqNo"};

// The fourteen kinds of pet, 7301 to 7314, as decimal text.
bool IsPetTypeCode(const std::optional<std::string>& code) {
  if (!code || code->size() != 4 || code->find_first_not_of("0123456789") != std::string::npos) return false;
  const int value = std::stoi(*code);
  return value >= 7301 && value <= 7314;
}

bool IsYesNoOrAbsent(const std::optional<std::string>& flag) { return !flag || *flag == "Y" || *flag == "N"; }

}  // namespace

std::vector<std::pair<std::string, PetService::Answer>> PetService::Routes() {
  return {{"Pet/CreatePetInfo", [this](const RecordedRequest& r) { return Create(r); }},
          {"Pet/SetPetInfo", [this](const RecordedRequest& r) { return Set(r); }},
          {"Pet/GetPetInfo", [this](const RecordedRequest& r) { return Get(r); }},
          {"Pet/SetPetFashion", [this](const RecordedRequest& r) { return SetFashion(r); }}};
}

Json PetService::CreatedRecord(int userSeqNo, const PetRecord& pet) const {
  return {{"userSeqNo", userSeqNo},           {"petName", pet.name},
          {"petTypeCode", pet.typeCode},      {"petUserCallName", pet.callName},
          {"petActivateYn", pet.activateYn},  {"petInitialTalkYn", pet.initialTalkYn},
          {"registrationDatetime", pet.registered}, {"lastUpdateDatetime", pet.updated}};
}

Reply PetService::Create(const RecordedRequest& request) {
  const std::optional<int> owner = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!owner) return accounts_.InvalidToken();
  const std::string name = request.Field("petName").value_or("");
  if (name.empty() || !IsPetTypeCode(request.Field("petTypeCode")))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a pet needs a name and a kind from 7301 to 7314");
  std::lock_guard lock(mutex_);
  if (pets_.contains(*owner)) return accounts_.Refused(accounts_.InvalidRequestCode(), "the user has a pet already");
  PetRecord& pet = pets_[*owner];
  pet.name = name;
  pet.typeCode = *request.Field("petTypeCode");
  pet.callName = request.Field("petUserCallName").value_or("");
  pet.registered = pet.updated = tokens_.Now();
  return accounts_.Success(CreatedRecord(*owner, pet));
}

Reply PetService::Set(const RecordedRequest& request) {
  const std::optional<int> owner = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!owner) return accounts_.InvalidToken();
  const std::optional<std::string> type = request.Field("petTypeCode");
  if (request.Field("petName").value_or("").empty() || !IsPetTypeCode(type) ||
      !IsYesNoOrAbsent(request.Field("petInitialTalkYn")) || !IsYesNoOrAbsent(request.Field("petActivateYn")))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a pet needs a name, a kind and Y/N flags");
  std::lock_guard lock(mutex_);
  const auto pet = pets_.find(*owner);
  if (pet == pets_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "the user has no pet");
  pet->second.name = *request.Field("petName");
  pet->second.typeCode = *type;
  pet->second.callName = request.Field("petUserCallName").value_or(pet->second.callName);
  pet->second.initialTalkYn = request.Field("petInitialTalkYn").value_or(pet->second.initialTalkYn);
  pet->second.activateYn = request.Field("petActivateYn").value_or(pet->second.activateYn);
  pet->second.updated = tokens_.Now();
  return accounts_.Success();
}

Reply PetService::Get(const RecordedRequest& request) const {
  const std::optional<int> owner = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!owner) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const auto pet = pets_.find(*owner);
  if (pet == pets_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "the user has no pet");
  Json result = CreatedRecord(*owner, pet->second);
  result.erase("registrationDatetime");
  result.erase("lastUpdateDatetime");
  for (const auto& [slot, seqNo] : pet->second.items) result[slot] = seqNo;
  return accounts_.Success(std::move(result));
}

Reply PetService::SetFashion(const RecordedRequest& request) {
  const std::optional<int> owner = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!owner) return accounts_.InvalidToken();
  std::map<std::string, int> worn;
  for (const char* slot : kPetSlots) {
    if (!request.Field(slot)) continue;
    const std::optional<int> seqNo = request.IntField(slot);
    if (!seqNo || *seqNo <= 0) return accounts_.Refused(accounts_.InvalidRequestCode(), "an item is a positive seq no");
    worn[slot] = *seqNo;
  }
  if (worn.empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "no item to wear");
  std::lock_guard lock(mutex_);
  const auto pet = pets_.find(*owner);
  if (pet == pets_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "the user has no pet");
  for (const auto& [slot, seqNo] : worn) pet->second.items[slot] = seqNo;
  pet->second.updated = tokens_.Now();
  return accounts_.Success();
}

std::optional<Json> PetService::PetInfo(int userSeqNo) const {
  std::lock_guard lock(mutex_);
  const auto pet = pets_.find(userSeqNo);
  if (pet == pets_.end()) return std::nullopt;
  Json info{{"petName", pet->second.name},           {"petTypeCode", pet->second.typeCode},
            {"petUsercallName", pet->second.callName}, {"petInitialTalkYn", pet->second.initialTalkYn},
            {"petActiveYn", pet->second.activateYn}};
  for (const char* slot : kPetSlots) {
    const auto item = pet->second.items.find(slot);
    info[slot] = item == pet->second.items.end() ? Json() : Json(item->second);
  }
  return info;
}

}  // namespace Plimora::Dev
