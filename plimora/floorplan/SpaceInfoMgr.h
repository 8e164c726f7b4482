// SpaceInfoMgr: the floor-plan server's list of the floor plans of one complex, grouped by size type
// (ProcResult). A scene component that runs one GET per call and reports through the callbacks it
// holds. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/Behaviour.h"
#include "plimora/floorplan/FloorplanSearch.h"
#include "plimora/floorplan/FloorplanServerRecords.h"

namespace Plimora {

// Size type to its floor plans, in the order the size types first appear in the reply.
using SizeTypeInfos = std::vector<std::pair<std::string, Info>>;
using SuccessSpaceListFuncPtr = std::function<void(const std::string& _res, const SizeTypeInfos& _spaceLists)>;

class SpaceInfoMgr : public Engine::Behaviour {
 public:
  SuccessSpaceListFuncPtr successSpaceListFuncPtr;
  FailureFuncPtr failureFuncPtr;

  SpaceInfoMgr() = default;
  SpaceInfoMgr(const SpaceInfoMgr& other) = default;

  // Empty callbacks keep the stored ones.
  void Find(const std::string& _aptCode, SuccessSpaceListFuncPtr success, FailureFuncPtr failure);
  void SetSuccessFunc(SuccessSpaceListFuncPtr success) { successSpaceListFuncPtr = std::move(success); }
  void SetFailureFunc(FailureFuncPtr failure) { failureFuncPtr = std::move(failure); }

  // A size type's first record gives its size; an empty floor starts a style's list as " ", while
  // later empty floors of a known style are dropped; repeated floors stay.
  static Engine::Result<SizeTypeInfos> ProcResult(std::string_view reply);

 private:
  Engine::Routine RequestSpaceInfo(std::string aptCode);
  void OnReply(const std::string& aptCode, std::string_view body);
};

}  // namespace Plimora
