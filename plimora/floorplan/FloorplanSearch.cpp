/*
 * Turns a keyword into one GET and the reply's JSON into a list for the stored success callback.
 * The callbacks are looked up when the reply comes, so a later Find or setter also redirects a
 * search still under way. A failed request goes to the failure callback, while a body that doesn't
 * parse is only logged.
 */
#include "plimora/floorplan/FloorplanSearch.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/floorplan/FloorplanRequest.h"
#include "plimora/floorplan/ServerAddr.h"

namespace Plimora {

void FloorplanSearch::Find(const std::string& _keyword, SuccessAptListFuncPtr success, FailureFuncPtr failure) {
  if (_keyword.empty()) return;
  if (success) successAptListFuncPtr = std::move(success);
  if (failure) failureFuncPtr = std::move(failure);
  StartCoroutine(RequestFloorplan(_keyword));
}

Engine::Routine FloorplanSearch::RequestFloorplan(std::string keyword) {
  // Get's routine is handed back as it is, and it owns the finished address.
  return FloorplanRequest::Get(ServerAddr::FIND_FOORPLAN() + "?" + FloorplanRequest::Param("keyword", keyword),
                               [this](const Engine::WebResponse& r) { OnReply(r.text()); },
                               [this] { FloorplanRequest::Fail(failureFuncPtr); });
}

void FloorplanSearch::OnReply(std::string_view body) {
  Engine::Result<AptList> list = Engine::Json::FromJson<AptList>(body);
  if (!list) {
    Engine::Debug::LogError("[FloorplanSearch] " + list.status().ToString());
    return;
  }
  if (successAptListFuncPtr) {
    successAptListFuncPtr(list->result);
  } else {
    Engine::Debug::Log(body);
  }
}

}  // namespace Plimora
