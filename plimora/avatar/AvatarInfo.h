// AvatarInfo: the working copy of one outfit that screens read and rebuild: it holds a private
// AvatarSave and hands out read access only; every change makes a new copy, so a record that was
// given in is never changed. A plain value; main thread.
//
//   AvatarInfo capped = AvatarInfo::AvatarInfoWithAccessory(AvatarManager::Instance()->GetAvatarInfo(), "2601", 3);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "plimora/backend/AvatarRecords.h"

namespace Plimora {

class AvatarInfo {
 public:
  // The default outfit: avatar 0, hair, top, bottom and shoes 1, no accessories.
  AvatarInfo();
  AvatarInfo(const AvatarInfo& info);
  explicit AvatarInfo(const AvatarSave& serverInfo);
  AvatarInfo(const AvatarInfo& prevInfo, const std::string& typeCode, std::int32_t accessoryId);
  AvatarInfo& operator=(const AvatarInfo& info);

  static AvatarInfo AvatarInfoWithHair(const AvatarInfo& info, std::int32_t hair);
  static AvatarInfo AvatarInfoWithTop(const AvatarInfo& info, std::int32_t top);
  static AvatarInfo AvatarInfoWithBottom(const AvatarInfo& info, std::int32_t bottom);
  static AvatarInfo AvatarInfoWithShoes(const AvatarInfo& info, std::int32_t shoes);
  static AvatarInfo AvatarInfoWithAccessory(const AvatarInfo& info, const std::string& typeCode,
                                            std::int32_t accessory);

  std::int32_t AvatarIndex() const { return _serverInfo.avatarId; }
  std::int32_t Hair() const { return _serverInfo.hair; }
  std::int32_t Top() const { return _serverInfo.top; }
  std::int32_t Bottoms() const { return _serverInfo.bottom; }
  std::int32_t Shoes() const { return _serverInfo.shoes; }
  const std::map<std::string, std::int32_t>& Accessories() const { return _serverInfo.accessories; }
  // 0 when the type code has no entry.
  std::int32_t GetAccessory(std::string_view typeCode) const;
  const AvatarSave& ServerInfo() const { return _serverInfo; }

 private:
  AvatarSave _serverInfo;
};

}  // namespace Plimora
