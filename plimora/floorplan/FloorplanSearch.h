// FloorplanSearch: the floor-plan server's apartment search: complexes matching an address keyword,
// in the server's order. A scene component that runs one GET per call and reports through the
// callbacks it holds. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "plimora/floorplan/FloorplanRequest.h"
#include "plimora/floorplan/FloorplanServerRecords.h"

namespace Plimora {

using SuccessAptListFuncPtr = std::function<void(const std::vector<AptInfo>& _aptLists)>;

class FloorplanSearch : public Engine::Behaviour {
 public:
  SuccessAptListFuncPtr successAptListFuncPtr;
  FailureFuncPtr failureFuncPtr;

  FloorplanSearch() = default;
  FloorplanSearch(const FloorplanSearch& other) = default;

  // An empty keyword sends nothing and calls nothing. Empty callbacks keep the stored ones.
  void Find(const std::string& _keyword, SuccessAptListFuncPtr success, FailureFuncPtr failure);
  void SetSuccessFunc(SuccessAptListFuncPtr success) { successAptListFuncPtr = std::move(success); }
  void SetFailureFunc(FailureFuncPtr failure) { failureFuncPtr = std::move(failure); }

 private:
  Engine::Routine RequestFloorplan(std::string keyword);
  void OnReply(std::string_view body);
};

}  // namespace Plimora
