// The records of the custom emoji endpoints: a composition with the resources it uses and the
// avatar's placement, the resources of a group and type, the template pages and the short-video
// templates, with their code getters. Getters with a default give it for empty, non-numeric or
// unknown codes; the others throw std::invalid_argument for text that is no number. Plain records
// read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Vector3.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/photo/GlimmetGroupCode.h"
#include "plimora/photo/HandTypeCode.h"

namespace Engine {
class Texture2D;
}

namespace Plimora::Network {

enum class GlimmetRequestTypeCode : std::int32_t { MiboPhoto = 5901, Wobbla = 5902, MiboMotion = 5903 };

enum class GlimmetTypeCode : std::int32_t {
  Idle = 5700,
  Happy = 5701,
  Sad = 5702,
  Angry = 5703,
  Surprise = 5704,
  Fear = 5705,
  Action = 5706,
  ETC = 5707,
};
std::string_view MemberName(GlimmetTypeCode code);

enum class GlimmetTemplateTypeCode : std::int32_t { NonType = 0, Image = 9401, Video = 9402 };
std::string_view MemberName(GlimmetTemplateTypeCode code);

struct GlimmetItemInfo {
  OptionalText glimmetVerbDictionaryName;
  OptionalText glimmetNounDictionaryName;
  OptionalText resourceSeqNo;
  OptionalText resourceName;
  OptionalText resourceGroupCode;
  OptionalText resourceGroupCodeName;
  OptionalText resourceTypeCode;
  OptionalText resourceTypeCodeValue;
  OptionalText resourceFileTypeCode;
  OptionalText resourceFileTypeCodeName;
  OptionalText resourceAosFilePath;
  OptionalText resourceIosFilePath;
  std::shared_ptr<Engine::Texture2D> aiImageTex;  // the studio's AI background; never from the server
  std::string localPath;                          // the downloaded file, once there
  OptionalText targetObjectCode;
  OptionalText targetObjectCodeName;

  std::int32_t resourceSeqNoInt() const;           // -1 when none
  GlimmetGroupCode resourceGroupCodeEnum() const;  // Avatar for an unknown group; throws without one
  GlimmetTypeCode resourceTypeCodeEnum() const;    // ETC by default
  std::int32_t resourceFileTypeCodeInt() const;    // throws without one
  const OptionalText& downloadPath() const;        // the iOS file on iOS, the Android one elsewhere
  HandTypeCode handTypeCode() const;               // None by default
};
PLIMORA_JSON_RECORD(GlimmetItemInfo, glimmetVerbDictionaryName, glimmetNounDictionaryName, resourceSeqNo, resourceName,
                    resourceGroupCode, resourceGroupCodeName, resourceTypeCode, resourceTypeCodeValue,
                    resourceFileTypeCode, resourceFileTypeCodeName, resourceAosFilePath, resourceIosFilePath, localPath,
                    targetObjectCode, targetObjectCodeName)

struct AvatarInfo {
  float avatarPositionX = 0;
  float avatarPositionY = 0;
  float avatarPositionZ = 0;
  float avatarRotationX = 0;
  float avatarRotationY = 0;
  float avatarRotationZ = 0;
  float avatarScaleX = 0;
  float avatarScaleY = 0;
  float avatarScaleZ = 0;

  Engine::Vector3 avatarPosition() const { return {avatarPositionX, avatarPositionY, avatarPositionZ}; }
  Engine::Vector3 avatarEulerRotation() const { return {avatarRotationX, avatarRotationY, avatarRotationZ}; }
  Engine::Vector3 avatarScale() const { return {avatarScaleX, avatarScaleY, avatarScaleZ}; }
};
PLIMORA_JSON_RECORD(AvatarInfo, avatarPositionX, avatarPositionY, avatarPositionZ, avatarRotationX, avatarRotationY,
                    avatarRotationZ, avatarScaleX, avatarScaleY, avatarScaleZ)

// The parts a composition uses; an unused part is absent.
struct GlimmetInfo {
  std::optional<GlimmetItemInfo> backgroundInfo;
  std::optional<GlimmetItemInfo> musicInfo;
  std::optional<GlimmetItemInfo> effectInfo;
  std::optional<GlimmetItemInfo> avatarAnimationInfo;
  std::optional<GlimmetItemInfo> objectInfo;
  std::optional<GlimmetItemInfo> frameInfo;
  std::optional<AvatarInfo> avatarInfo;  // the avatar's placement, when the composition sets one

  // The part of a resource group; nothing, and no change, for a value that is no group.
  std::optional<GlimmetItemInfo> GetInfo(GlimmetGroupCode group) const;
  void SetInfo(GlimmetGroupCode group, std::optional<GlimmetItemInfo> item);
};
PLIMORA_JSON_RECORD(GlimmetInfo, backgroundInfo, musicInfo, effectInfo, avatarAnimationInfo, objectInfo, frameInfo,
                    avatarInfo)

struct MiboPhotoData {
  OptionalText message;
  OptionalText feelCode;
  OptionalText feelCodename;
  OptionalText feelCodeValue;
  GlimmetInfo glimmetInfo;

  std::int32_t feelCodeInt() const;  // throws without one
};
PLIMORA_JSON_RECORD(MiboPhotoData, message, feelCode, feelCodename, feelCodeValue, glimmetInfo)

struct MiboPhotoResource {
  GlimmetTypeCode typeCode = GlimmetTypeCode::ETC;
  OptionalText glimmetResourceSeqNo;
  OptionalText glimmetResourceName;
  OptionalText glimmetResourceThumbnailFilePath;
  OptionalText glimmetResourceFileTypeCode;
  OptionalText glimmetResourceFileTypeCodeName;
  OptionalText glimmetResourceIosFilePath;
  OptionalText glimmetResourceAosFilePath;
  std::string localPath;
  OptionalText glimmetResourceTargetObjectCode;
  OptionalText glimmetResourceTargetObjectCodeName;

  std::int32_t glimmetResourceSeqNoInt() const;         // -1 when none
  std::int32_t glimmetResourceFileTypeCodeInt() const;  // throws without one
  const OptionalText& downloadPath() const;
  HandTypeCode handTypeCode() const;

  bool operator==(const MiboPhotoResource&) const = default;
};
PLIMORA_JSON_RECORD(MiboPhotoResource, typeCode, glimmetResourceSeqNo, glimmetResourceName,
                    glimmetResourceThumbnailFilePath, glimmetResourceFileTypeCode, glimmetResourceFileTypeCodeName,
                    glimmetResourceIosFilePath, glimmetResourceAosFilePath, localPath, glimmetResourceTargetObjectCode,
                    glimmetResourceTargetObjectCodeName)

struct MiboPhotoResources {
  OptionalText glimmetResourceGroupCode;
  OptionalText glimmetResourceGroupCodeName;
  OptionalText glimmetResourceTypeCode;
  OptionalText glimmetResourceTypeCodeName;
  OptionalText glimmetResourceTypeCodeValue;
  std::optional<std::vector<MiboPhotoResource>> glimmetResourceList;

  std::int32_t glimmetResourceGroupCodeInt() const;  // both throw without a code
  std::int32_t glimmetResourceTypeCodeInt() const;
};
PLIMORA_JSON_RECORD(MiboPhotoResources, glimmetResourceGroupCode, glimmetResourceGroupCodeName, glimmetResourceTypeCode,
                    glimmetResourceTypeCodeName, glimmetResourceTypeCodeValue, glimmetResourceList)

struct MiboPhotoTemplate {
  OptionalText glimmetTemplateSeqNo;
  OptionalText glimmetTemplateName;
  OptionalText glimmetTemplateThumbnailImageFilePath;

  std::int32_t glimmetTemplateSeqNoInt() const;  // throws without one
};
PLIMORA_JSON_RECORD(MiboPhotoTemplate, glimmetTemplateSeqNo, glimmetTemplateName, glimmetTemplateThumbnailImageFilePath)

struct MiboPhotoTemplates {
  std::optional<std::vector<MiboPhotoTemplate>> glimmetTemplateList;
};
PLIMORA_JSON_RECORD(MiboPhotoTemplates, glimmetTemplateList)

struct GlimmetTemplate {
  std::int32_t glimmetTemplateSortNo = 0;
  std::int32_t glimmetTemplateSeqNo = 0;
  OptionalText glimmetTemplateFilePath;
  OptionalText glimmetTemplateBgFilePath;
  std::int32_t glimmetTemplateBgTypeCode = 0;
  OptionalText glimmetTemplateFgFilePath;
  OptionalText glimmetTemplateOriginalFilePath;
  std::int32_t glimmetTemplateOriginalTypeCode = 0;
  OptionalText glimmetTemplateListImageFilePath;
  std::int32_t glimmetTemplateTypeCode = 0;
  OptionalText glimmetTemplateAnimationAosFilePath;
  OptionalText glimmetTemplateAnimationIosFilePath;

  GlimmetTemplateTypeCode BackgroundTypeCode() const;
  GlimmetTemplateTypeCode OriginalTypeCode() const;
  GlimmetTemplateTypeCode TemplateTypeCode() const;
};
PLIMORA_JSON_RECORD(GlimmetTemplate, glimmetTemplateSortNo, glimmetTemplateSeqNo, glimmetTemplateFilePath,
                    glimmetTemplateBgFilePath, glimmetTemplateBgTypeCode, glimmetTemplateFgFilePath,
                    glimmetTemplateOriginalFilePath, glimmetTemplateOriginalTypeCode, glimmetTemplateListImageFilePath,
                    glimmetTemplateTypeCode, glimmetTemplateAnimationAosFilePath, glimmetTemplateAnimationIosFilePath)

struct GlimmetTemplateList {
  std::int32_t glimmetTemplateTotalCount = 0;
  std::optional<std::vector<GlimmetTemplate>> glimmetTemplateList;
};
PLIMORA_JSON_RECORD(GlimmetTemplateList, glimmetTemplateTotalCount, glimmetTemplateList)

}  // namespace Plimora::Network
