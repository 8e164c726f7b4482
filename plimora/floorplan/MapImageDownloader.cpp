/*
 * Requests a complex's map image, stores the reply body as a jpg named after the apartment code
 * and reports the outcome through the stored callbacks. A failed request and a failed write end in
 * the same failure callback.
 */
#include "plimora/floorplan/MapImageDownloader.h"

#include "engine/core/Log.h"
#include "plimora/floorplan/SearchConstants.h"
#include "plimora/floorplan/ServerAddr.h"

namespace Plimora {

void MapImageDownloader::ReqMapImage(const std::string& _aptCode, SuccessStrFuncPtr success, FailureFuncPtr failure) {
  if (success) successStrFuncPtr = std::move(success);
  if (failure) failureFuncPtr = std::move(failure);
  StartCoroutine(RequestMapImage(_aptCode));
}

// The code is taken and captured by value, because the reply arrives after the caller's reference
// may be gone.
Engine::Routine MapImageDownloader::RequestMapImage(std::string aptCode) {
  return FloorplanRequest::Get(
      ServerAddr::GET_MAPIMAGE() + FloorplanRequest::Param("apt_code", aptCode),
      [this, aptCode](const Engine::WebResponse& reply) { OnReply(aptCode, reply); },
      [this] { FloorplanRequest::Fail(failureFuncPtr); });
}

void MapImageDownloader::OnReply(const std::string& aptCode, const Engine::WebResponse& reply) {
  Engine::Result<std::filesystem::path> stored =
      FloorplanRequest::StoreFile(SearchConstants::mapImagePath(), aptCode + ".jpg", Engine::AsText(reply.body));
  if (!stored) {
    Engine::Debug::LogError("[MapImageDownloader] " + stored.status().ToString());
    FloorplanRequest::Fail(failureFuncPtr);
    // Returning here keeps success from being reported for a file that was not stored.
    return;
  }
  if (successStrFuncPtr) {
    successStrFuncPtr(aptCode);
  } else {
    Engine::Debug::Log("");
  }
}

}  // namespace Plimora
