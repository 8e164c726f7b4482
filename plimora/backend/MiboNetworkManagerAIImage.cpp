// The AI image operations of the awaitable client: the catalogue of moods, themes and images, the
// single and the multi-image generation with its regeneration, and the choice or report of a
// generated image.
#include <string>

#include "plimora/backend/DecimalText.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ResultList.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

}  // namespace

// Hands back the awaitable from ResultList::Of directly instead of awaiting it here. The member
// pointer names which list of the result becomes the yielded vector.
Awaitable<std::vector<AIImageMoodItem>> MiboNetworkManager::GetAiImageMoodList(OnErrorAction onError) {
  // This catalogue has no filter, so std::nullopt stands where the theme and image lists pass
  // their query fields.
  return ResultList::Of(Path(NetworkAPI::GetAiImageMoodList), std::nullopt,
                        &AIImageList<AIImageMoodItem>::aiImageMoodList, userData.accessToken(), std::move(onError),
                        Refusal::Absorb);
}

Awaitable<std::vector<AIImageThemeItem>> MiboNetworkManager::GetAiImageThemeList(std::int32_t moodSeqNo,
                                                                                 OnErrorAction onError) {
  return ResultList::Of(Path(NetworkAPI::GetAiImageThemeList), QueryParameters{Number("aiImageMoodSeqNo", moodSeqNo)},
                        &AIImageList<AIImageThemeItem>::aiImageThemeList, userData.accessToken(), std::move(onError),
                        Refusal::Absorb);
}

// Narrows by mood first and theme second, in that order on the wire: moodSeqNo 1 and themeSeqNo 4
// become aiImageMoodSeqNo=1 and aiImageThemeSeqNo=4.
Awaitable<std::vector<AIImage>> MiboNetworkManager::GetAiImageList(std::int32_t moodSeqNo, std::int32_t themeSeqNo,
                                                                   OnErrorAction onError) {
  return ResultList::Of(Path(NetworkAPI::GetAiImageList),
                        QueryParameters{Number("aiImageMoodSeqNo", moodSeqNo), Number("aiImageThemeSeqNo", themeSeqNo)},
                        &AIImageList<AIImage>::aiImageList, userData.accessToken(), std::move(onError),
                        Refusal::Absorb);
}

// Yields the whole AIImageSync result, not a list taken out of it, so it goes through
// Endpoint::Result. Its callback type can carry an exception, and it is paired with
// Refusal::LogToCallback as in the other generation calls.
Awaitable<AIImageSync> MiboNetworkManager::GetAiImageSync(OptionalText prompts, OnErrorWithException onError) {
  // The fields sit in a named local because they must stay alive across the co_await below.
  QueryParameters fields{{"prompts", std::move(prompts)}};
  co_return co_await Endpoint::Result<AIImageSync>(Path(NetworkAPI::GetAiImageSync), std::move(fields),
                                                   userData.accessToken(), std::move(onError), Refusal::LogToCallback);
}

// "fileSave" is the flag's own text, not Y/N.
Awaitable<AIImageSyncList> MiboNetworkManager::GetAiImageSyncV2(OptionalText prompts, bool SaveFile,
                                                                OnErrorWithException onError) {
  // An absent prompts value leaves its field out of the form, while fileSave is sent in either
  // case: std::nullopt with SaveFile false posts just fileSave=False.
  QueryParameters fields{{"prompts", std::move(prompts)}, {"fileSave", SaveFile ? "True" : "False"}};
  co_return co_await Endpoint::Result<AIImageSyncList>(Path(NetworkAPI::GetAiImageSyncV2), std::move(fields),
                                                       userData.accessToken(), std::move(onError),
                                                       Refusal::LogToCallback);
}

// Takes the uuid of an earlier generation and yields only the images of the reply. The prompt and
// uuid that AIImageSyncList also carries are dropped here, and a result without imageList yields
// no vector at all.
Awaitable<std::vector<AIImageSyncV2>> MiboNetworkManager::GetAiImageSyncV2Regen(OptionalText aiImageUuid,
                                                                                OnErrorWithException onError) {
  return ResultList::Of(Path(NetworkAPI::GetAiImageSyncV2Regen),
                        QueryParameters{{"aiImageUuid", std::move(aiImageUuid)}}, &AIImageSyncList::imageList,
                        userData.accessToken(), std::move(onError), Refusal::LogToCallback);
}

Engine::Task<bool> MiboNetworkManager::SetAiImageReport(OptionalText uuid, std::int32_t imageIdx,
                                                        AIImageReportAPI reportTypeCode, OnErrorAction onError) {
  // Number turns the index into decimal text, and the enum goes out as four-digit text:
  // AIImageReportAPI::etc is posted as reportTypeCode=6908. The index tells apart images that
  // share one uuid.
  QueryParameters fields{{"aiImageUuid", std::move(uuid)},
                         {"reportTypeCode", DecimalText::FourDigits(static_cast<std::int32_t>(reportTypeCode))},
                         Number("imageIdx", imageIdx)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetAiImageReport), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetSelectedAiImage(OptionalText uuid, std::int32_t imageIdx,
                                                          OnErrorAction onError) {
  // Index 0 is a real choice and is posted as imageIdx=0, not treated as absent.
  QueryParameters fields{{"aiImageUuid", std::move(uuid)}, Number("imageIdx", imageIdx)};
  // Only acceptance of the call is reported, as a plain bool; no payload is read from the reply.
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetSelectedAiImage), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
