// ThumbnailDownloader: the floor-plan server's thumbnail images of one floor plan: one GET per image
// number, all in flight together, each stored under SearchConstants::thumbnailPath and reported on
// its own. Keeps the parameters and paths of the images stored last. Owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "plimora/floorplan/FloorplanRequest.h"

namespace Plimora {

using SuccessBoolFuncPtr = std::function<void(bool _enable)>;

class ThumbnailDownloader : public Engine::Behaviour {
 public:
  SuccessBoolFuncPtr successBoolFuncPtr;
  FailureFuncPtr failureFuncPtr;

  ThumbnailDownloader() = default;
  ThumbnailDownloader(const ThumbnailDownloader& other) = default;

  // Images 0 to _imgCnt - 1; nothing for a count of 0 or less. Empty callbacks keep the stored ones.
  void ReqThumbnail(const std::string& _aptCode, const std::string& _sizeType, const std::string& _style,
                    std::int32_t _flipCode, std::int32_t _imgCnt, const std::string& _floor, SuccessBoolFuncPtr success,
                    FailureFuncPtr failure);
  void SetSuccessBoolFunc(SuccessBoolFuncPtr success) { successBoolFuncPtr = std::move(success); }
  void SetFailureFunc(FailureFuncPtr failure) { failureFuncPtr = std::move(failure); }

  // "{apt}_{size}_{style}[_{floor}]_{flip}_{n}.jpg".
  static std::string FileName(const std::string& aptCode, const std::string& sizeType, const std::string& style,
                              const std::string& floor, std::int32_t flipCode, std::int32_t imgNum);

  const std::string& LastAptCode() const { return _lastAptCode; }
  const std::string& LastsizeType() const { return _lastsizeType; }
  const std::string& Laststyle() const { return _laststyle; }
  std::int32_t LastflipCode() const { return _lastflipCode; }
  const std::string& Lastfloor() const { return _lastfloor; }
  const std::map<std::int32_t, std::filesystem::path>& LastThunmbNailPaths() const { return _lastThunmbNailPaths; }

 private:
  struct Request {
    std::string aptCode, sizeType, style, floor;
    std::int32_t flipCode = 0;
    std::int32_t imgNum = 0;
  };
  Engine::Routine RequestThumbnail(Request request);
  void OnReply(const Request& request, const Engine::WebResponse& reply);

  std::string _lastAptCode;
  std::string _lastsizeType;
  std::string _laststyle;
  std::string _lastfloor;
  std::int32_t _lastflipCode = 0;
  std::map<std::int32_t, std::filesystem::path> _lastThunmbNailPaths;
};

}  // namespace Plimora
