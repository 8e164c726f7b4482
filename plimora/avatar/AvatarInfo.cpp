/*
 * Keeps an outfit as a value: copies and records taken in pass through CopyAvatarSave, and each
 * change is made on such a copy, so the source stays as it was. The part slots are replaced
 * through one helper that takes a member pointer, the accessories through a constructor that
 * writes into the map.
 */
#include "plimora/avatar/AvatarInfo.h"

#include "plimora/avatar/AvatarRecordCopies.h"

namespace Plimora {

AvatarInfo::AvatarInfo() : _serverInfo{.avatarId = 0, .hair = 1, .top = 1, .bottom = 1, .shoes = 1, .accessory = 0, .accessories = {}} {}

AvatarInfo::AvatarInfo(const AvatarInfo& info) : _serverInfo(CopyAvatarSave(info._serverInfo)) {}

AvatarInfo::AvatarInfo(const AvatarSave& serverInfo) : _serverInfo(CopyAvatarSave(serverInfo)) {}

// Copies first and then writes the one entry: a code already worn gets the new id, a new code is
// added beside the others.
AvatarInfo::AvatarInfo(const AvatarInfo& prevInfo, const std::string& typeCode, std::int32_t accessoryId)
    : AvatarInfo(prevInfo) {
  _serverInfo.accessories[typeCode] = accessoryId;
}

AvatarInfo& AvatarInfo::operator=(const AvatarInfo& info) {
  _serverInfo = CopyAvatarSave(info._serverInfo);
  return *this;
}

namespace {

// A copy of the record with one number replaced.
AvatarInfo With(const AvatarInfo& info, std::int32_t AvatarSave::*field, std::int32_t value) {
  // A local copy, because ServerInfo gives read access only.
  AvatarSave save = info.ServerInfo();
  save.*field = value;
  return AvatarInfo(save);
}

}  // namespace

AvatarInfo AvatarInfo::AvatarInfoWithHair(const AvatarInfo& info, std::int32_t hair) {
  return With(info, &AvatarSave::hair, hair);
}

AvatarInfo AvatarInfo::AvatarInfoWithTop(const AvatarInfo& info, std::int32_t top) {
  return With(info, &AvatarSave::top, top);
}

AvatarInfo AvatarInfo::AvatarInfoWithBottom(const AvatarInfo& info, std::int32_t bottom) {
  return With(info, &AvatarSave::bottom, bottom);
}

AvatarInfo AvatarInfo::AvatarInfoWithShoes(const AvatarInfo& info, std::int32_t shoes) {
  return With(info, &AvatarSave::shoes, shoes);
}

AvatarInfo AvatarInfo::AvatarInfoWithAccessory(const AvatarInfo& info, const std::string& typeCode,
                                               std::int32_t accessory) {
  return AvatarInfo(info, typeCode, accessory);
}

std::int32_t AvatarInfo::GetAccessory(std::string_view typeCode) const {
  // The map's keys are strings, so the view is turned into one. Using find leaves the map
  // untouched; an entry stored as 0 reads the same as a missing one.
  auto found = _serverInfo.accessories.find(std::string(typeCode));
  return found == _serverInfo.accessories.end() ? 0 : found->second;
}

}  // namespace Plimora
