/*
 * Requests the size records of one apartment complex and groups them by size type and style. Find
 * stores the callbacks and starts the request; the reply goes through OnReply to ProcResult, and
 * the grouped list reaches the success callback with the apartment code. The callbacks live in
 * members and are read only when the request ends.
 */
#include "plimora/floorplan/SpaceInfoMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/floorplan/FloorplanRequest.h"
#include "plimora/floorplan/ServerAddr.h"

namespace Plimora {
namespace {

constexpr const char* kSizeKey = "size";
constexpr const char* kStyleKey = "style_type";

// A blank floor becomes a single space, so a new style starts with one entry and its list is never
// empty.
std::vector<std::string> FirstFloors(const SpaceInfo& record) {
  return {record.floor.empty() ? std::string(" ") : record.floor};
}

}  // namespace

// An empty callback leaves the earlier one in place.
void SpaceInfoMgr::Find(const std::string& _aptCode, SuccessSpaceListFuncPtr success, FailureFuncPtr failure) {
  if (success) successSpaceListFuncPtr = std::move(success);
  if (failure) failureFuncPtr = std::move(failure);
  StartCoroutine(RequestSpaceInfo(_aptCode));
}

Engine::Result<SizeTypeInfos> SpaceInfoMgr::ProcResult(std::string_view reply) {
  Engine::Result<SpaceList> list = Engine::Json::FromJson<SpaceList>(reply);
  if (!list) return list.status();
  SizeTypeInfos out;
  // Size types keep the order of their first record, which also supplies the size. Records of one
  // type with base "1", base "", base "5" and expn "" give base the floors "1" and "5", and expn "
  // ".
  for (const SpaceInfo& record : list->result) {
    auto known =
        std::find_if(out.begin(), out.end(), [&](const auto& entry) { return entry.first == record.size_type; });
    if (known == out.end()) {
      Info info;
      info.size[kSizeKey] = record.size;
      info.styleType[kStyleKey][record.style_type] = FirstFloors(record);
      out.emplace_back(record.size_type, std::move(info));
      continue;
    }
    auto& styles = known->second.styleType[kStyleKey];
    auto style = styles.find(record.style_type);
    if (style == styles.end()) {
      styles.emplace(record.style_type, FirstFloors(record));
    } else if (!record.floor.empty()) {
      style->second.push_back(record.floor);
    }
  }
  return out;
}

// The code is taken by value and copied into the callback, since the reply arrives after Find has
// returned.
Engine::Routine SpaceInfoMgr::RequestSpaceInfo(std::string aptCode) {
  return FloorplanRequest::Get(ServerAddr::FIND_SPACEINFO() + "?" + FloorplanRequest::Param("apt_code", aptCode),
                               [this, aptCode](const Engine::WebResponse& r) { OnReply(aptCode, r.text()); },
                               [this] { FloorplanRequest::Fail(failureFuncPtr); });
}

void SpaceInfoMgr::OnReply(const std::string& aptCode, std::string_view body) {
  Engine::Result<SizeTypeInfos> grouped = ProcResult(body);
  if (!grouped) {
    Engine::Debug::LogError("[SpaceInfoMgr] " + grouped.status().ToString());
    return;
  }
  if (successSpaceListFuncPtr) {
    successSpaceListFuncPtr(aptCode, *grouped);
  } else {
    Engine::Debug::Log(body);
  }
}

}  // namespace Plimora
