// The custom emoji operations of the awaitable client: compositions made from a text, a template or
// the AI image basic set, the resources of a group and type, the template pages and the short-video
// templates.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ResultList.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

Awaitable<MiboPhotoData> Composition(std::string_view path, std::optional<QueryParameters> fields,
                                     std::optional<std::string> accessToken, OnErrorAction onError) {
  co_return co_await Endpoint::Result<MiboPhotoData>(Path(path), std::move(fields), std::move(accessToken),
                                                     std::move(onError), Refusal::Absorb);
}

}  // namespace

Awaitable<std::vector<GlimmetTemplate>> MiboNetworkManager::GetGlimmetTemplateList(OnErrorAction onError) {
  return ResultList::Of(Path(NetworkAPI::GetGlimmetTemplateList), std::nullopt,
                        &GlimmetTemplateList::glimmetTemplateList, userData.accessToken(), std::move(onError),
                        Refusal::Absorb);
}

Awaitable<MiboPhotoData> MiboNetworkManager::CreateGlimmet(OptionalText text, GlimmetRequestTypeCode requestTypeCode,
                                                           OnErrorAction onError) {
  return Composition(
      NetworkAPI::CreateGlimmet,
      QueryParameters{{"glimmetContents", std::move(text)}, CodeField("requestTypeCode", requestTypeCode)},
      userData.accessToken(), std::move(onError));
}

Awaitable<std::vector<MiboPhotoResource>> MiboNetworkManager::GetGlimmetResource(GlimmetGroupCode groupCode,
                                                                                 GlimmetTypeCode typeCode,
                                                                                 OnErrorAction onError) {
  return ResultList::Of(
      Path(NetworkAPI::GetGlimmetResource),
      QueryParameters{CodeField("glimmetGroupCode", groupCode), CodeField("glimmetTypeCode", typeCode)},
      &MiboPhotoResources::glimmetResourceList, userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<std::vector<MiboPhotoTemplate>> MiboNetworkManager::GetGlimmetTemplateListByPage(GlimmetRequestTypeCode code,
                                                                                           std::int32_t pageNo,
                                                                                           std::int32_t itemCountPage,
                                                                                           OnErrorAction onError) {
  return ResultList::Of(Path(NetworkAPI::GetGlimmetTemplateListByPage),
                        QueryParameters{CodeField("requestTypeCode", code), Number("pageNo", pageNo),
                                        Number("itemCountPage", itemCountPage)},
                        &MiboPhotoTemplates::glimmetTemplateList, userData.accessToken(), std::move(onError),
                        Refusal::Absorb);
}

Awaitable<MiboPhotoData> MiboNetworkManager::GetGlimmetTemplate(std::int32_t glimmetTemplateSeqNo,
                                                                OnErrorAction onError) {
  return Composition(NetworkAPI::GetGlimmetTemplate,
                     QueryParameters{Number("glimmetTemplateSeqNo", glimmetTemplateSeqNo)}, userData.accessToken(),
                     std::move(onError));
}

Awaitable<MiboPhotoData> MiboNetworkManager::GetAiImageGlimmetBasicSet(OnErrorAction onError) {
  return Composition(NetworkAPI::GetAiImageGlimmetBasicSet, std::nullopt, userData.accessToken(), std::move(onError));
}

}  // namespace Plimora::Network
