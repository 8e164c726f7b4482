// The records of the AI image endpoints: the catalogue of moods, themes and images, the single image
// generated inline as Base64, the stored images of a multi-image generation, and the reasons for a
// report. Plain records read by the JSON reader; any thread (imageData: main thread).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Engine {
class Texture2D;
}

namespace Plimora::Network {

// Each catalogue call fills one of the lists.
template <class T>
struct AIImageList {
  std::int32_t totalItemCount = 0;
  std::optional<std::vector<T>> aiImageMoodList;
  std::optional<std::vector<T>> aiImageThemeList;
  std::optional<std::vector<T>> aiImageList;
};
template <class T>
PLIMORA_JSON_RECORD(AIImageList<T>, totalItemCount, aiImageMoodList, aiImageThemeList, aiImageList)

struct AIImageMoodItem {
  std::int32_t aiImageMoodSeqNo = 0;
  OptionalText aiImageMoodName;
  OptionalText aiImageMoodEnglishName;
};
PLIMORA_JSON_RECORD(AIImageMoodItem, aiImageMoodSeqNo, aiImageMoodName, aiImageMoodEnglishName)

struct AIImageThemeItem {
  std::int32_t aiImageThemeSeqNo = 0;
  OptionalText aiImageThemeName;
  OptionalText aiImageThemeEnglishName;
};
PLIMORA_JSON_RECORD(AIImageThemeItem, aiImageThemeSeqNo, aiImageThemeName, aiImageThemeEnglishName)

struct AIImage {
  std::int32_t aiImageSeqNo = 0;
  OptionalText aiImageFilePath;
};
PLIMORA_JSON_RECORD(AIImage, aiImageSeqNo, aiImageFilePath)

struct AIImageData {
  OptionalText data;  // the image file, Base64
  OptionalText prompt;

  // A new texture holding the decoded image at its own size (768 x 512 when the bytes are no image),
  // owned by the caller; nothing without data or for text that is no Base64.
  std::shared_ptr<Engine::Texture2D> imageData() const;
};
PLIMORA_JSON_RECORD(AIImageData, data, prompt)

struct AIImageSync {
  OptionalText reqUuid;
  OptionalText taskId;
  OptionalText status;
  AIImageData image;
  OptionalText urlResult;
};
PLIMORA_JSON_RECORD(AIImageSync, reqUuid, taskId, status, image, urlResult)

struct AIImageSyncV2 {
  OptionalText uuid;
  OptionalText taskId;
  OptionalText imageFilePath;
  OptionalText imageIndex;  // within the generation, decimal digits
};
PLIMORA_JSON_RECORD(AIImageSyncV2, uuid, taskId, imageFilePath, imageIndex)

// uuid names the generation to the regenerate, select and report calls.
struct AIImageSyncList {
  OptionalText prompt;
  OptionalText uuid;
  std::optional<std::vector<AIImageSyncV2>> imageList;
};
PLIMORA_JSON_RECORD(AIImageSyncList, prompt, uuid, imageList)

enum class AIImageReportAPI : std::int32_t {
  inappropriate = 6905,
  noxious = 6906,
  PersonalInformationextrusion = 6907,
  etc = 6908,
};

}  // namespace Plimora::Network
