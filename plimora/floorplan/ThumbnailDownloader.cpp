/*
 * Fetches the numbered images of a floor plan and stores each as a file. ReqThumbnail starts one
 * coroutine per number; a reply goes to OnReply, which writes the file, records its path and
 * parameters and then reports. The two callbacks are members read when a reply is handled, so
 * replacing one also affects images still in flight.
 */
#include "plimora/floorplan/ThumbnailDownloader.h"

#include "engine/core/Log.h"
#include "plimora/floorplan/SearchConstants.h"
#include "plimora/floorplan/ServerAddr.h"

namespace Plimora {

void ThumbnailDownloader::ReqThumbnail(const std::string& _aptCode, const std::string& _sizeType,
                                       const std::string& _style, std::int32_t _flipCode, std::int32_t _imgCnt,
                                       const std::string& _floor, SuccessBoolFuncPtr success, FailureFuncPtr failure) {
  if (success) successBoolFuncPtr = std::move(success);
  if (failure) failureFuncPtr = std::move(failure);
  for (std::int32_t n = 0; n < _imgCnt; ++n)
    StartCoroutine(RequestThumbnail({_aptCode, _sizeType, _style, _floor, _flipCode, n}));
}

std::string ThumbnailDownloader::FileName(const std::string& aptCode, const std::string& sizeType,
                                          const std::string& style, const std::string& floor, std::int32_t flipCode,
                                          std::int32_t imgNum) {
  std::string name = aptCode + "_" + sizeType + "_" + style;
  // An empty floor is left out, here and in the query, instead of leaving two underscores in a
  // row.
  if (!floor.empty()) name += "_" + floor;
  return name + "_" + std::to_string(flipCode) + "_" + std::to_string(imgNum) + ".jpg";
}

Engine::Routine ThumbnailDownloader::RequestThumbnail(Request request) {
  std::string url = ServerAddr::GET_THUMBNAIL() + FloorplanRequest::Param("apt_code", request.aptCode) + "&" +
                    FloorplanRequest::Param("size_type", request.sizeType) + "&" +
                    FloorplanRequest::Param("style_type", request.style) + "&" +
                    FloorplanRequest::Param("flip_code", std::to_string(request.flipCode)) + "&" +
                    FloorplanRequest::Param("img_num", std::to_string(request.imgNum));
  if (!request.floor.empty()) url += "&" + FloorplanRequest::Param("floor", request.floor);
  // The reply handler holds its own copy of request, because it runs after this call has returned.
  return FloorplanRequest::Get(
      std::move(url), [this, request](const Engine::WebResponse& reply) { OnReply(request, reply); },
      [this] { FloorplanRequest::Fail(failureFuncPtr); });
}

void ThumbnailDownloader::OnReply(const Request& request, const Engine::WebResponse& reply) {
  const std::string name = FileName(request.aptCode, request.sizeType, request.style, request.floor,
                                    request.flipCode, request.imgNum);
  Engine::Result<std::filesystem::path> stored =
      FloorplanRequest::StoreFile(SearchConstants::thumbnailPath(), name, Engine::AsText(reply.body));
  // Returns before the last-stored fields are touched, so they change only for an image that was
  // written.
  if (!stored) {
    Engine::Debug::LogError("[ThumbnailDownloader] " + stored.status().ToString());
    FloorplanRequest::Fail(failureFuncPtr);
    return;
  }
  // Keyed by image number: a new image 0 replaces the former path of image 0.
  _lastThunmbNailPaths[request.imgNum] = *stored;
  _lastAptCode = request.aptCode;
  _lastsizeType = request.sizeType;
  _laststyle = request.style;
  _lastflipCode = request.flipCode;
  _lastfloor = request.floor;
  // False when the header contains "thumb", as in filename=thumb_01.jpg. The match is
  // case-sensitive, and a missing header gives true.
  const bool enable = reply.GetResponseHeader("Content-Disposition").value_or("").find("thumb") == std::string::npos;
  if (successBoolFuncPtr) {
    successBoolFuncPtr(enable);
  } else {
    Engine::Debug::Log("");
  }
}

}  // namespace Plimora
