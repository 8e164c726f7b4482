// MapImageDownloader: the floor-plan server's map image of a complex, stored as
// SearchConstants::mapImagePath/"{apt_code}.jpg". Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "plimora/floorplan/FloorplanRequest.h"

namespace Plimora {

using SuccessStrFuncPtr = std::function<void(const std::string& _response)>;

class MapImageDownloader : public Engine::Behaviour {
 public:
  SuccessStrFuncPtr successStrFuncPtr;
  FailureFuncPtr failureFuncPtr;

  MapImageDownloader() = default;
  MapImageDownloader(const MapImageDownloader& other) = default;

  // Empty callbacks keep the stored ones; success hands back the apartment code.
  void ReqMapImage(const std::string& _aptCode, SuccessStrFuncPtr success, FailureFuncPtr failure);
  void SetSuccessFunc(SuccessStrFuncPtr success) { successStrFuncPtr = std::move(success); }
  void SetFailureFunc(FailureFuncPtr failure) { failureFuncPtr = std::move(failure); }

 private:
  Engine::Routine RequestMapImage(std::string aptCode);
  void OnReply(const std::string& aptCode, const Engine::WebResponse& reply);
};

}  // namespace Plimora
