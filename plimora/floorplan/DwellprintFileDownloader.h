// DwellprintFileDownloader: the floor-plan server's twin-home file pair of one floor plan. A made
// pair (result "ok" with a vector file) replaces the target kind's home file with the whole reply,
// which the home scene later builds from, and its drawing is kept as "temp.svg" in the twin-home
// vector folder. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "plimora/editing/HomeKind.h"
#include "plimora/floorplan/FloorplanRequest.h"
#include "plimora/floorplan/FloorplanServerRecords.h"

namespace Plimora {

using SuccessMetaFuncPtr = std::function<void(const Floorplan3dMeta& _meta)>;

class DwellprintFileDownloader : public Engine::Behaviour {
 public:
  static constexpr const char* kDrawingFile = "temp.svg";

  SuccessMetaFuncPtr successMetaFuncPtr;
  FailureFuncPtr failureFuncPtr;

  DwellprintFileDownloader() = default;
  DwellprintFileDownloader(const DwellprintFileDownloader& other) = default;

  // Empty callbacks keep the stored ones.
  void ReqDwellprintFile(const std::string& _aptCode, const std::string& _sizeType, const std::string& _styleType,
                         std::int32_t _flipCode, const std::string& _floor, SuccessMetaFuncPtr success,
                         FailureFuncPtr failure, std::int32_t groundIdx, HomeKind targetHomeKind);
  void SetSuccessFunc(SuccessMetaFuncPtr success) { successMetaFuncPtr = std::move(success); }
  void SetFailureFunc(FailureFuncPtr failure) { failureFuncPtr = std::move(failure); }

  std::int32_t TargetGroundIdx() const { return _targetGroundIdx; }
  HomeKind TargetHomeKind() const { return _targetHomeKind; }

  // The home file of a kind: the twin home, the signed-in user's ground of that index, the family
  // home; none for another kind, a ground while signed out or a family number that is no name.
  static std::optional<std::filesystem::path> HomeFileOf(HomeKind kind, std::int32_t groundIdx);

 private:
  Engine::Routine RequestDwellprintFile(std::string url);
  void OnReply(std::string_view body);
  bool Store(const std::filesystem::path& homeFile, std::string_view body, const Floorplan3dMeta& meta);

  std::int32_t _targetGroundIdx = -1;
  HomeKind _targetHomeKind = HomeKind::Cnt;
};

}  // namespace Plimora
