// FloorplanRequest: what the five floor-plan server clients share: the query parameters of their
// plain GETs (values percent-encoded), the request routine that waits for the reply one frame at a
// time, and the writing of a reply into a file of an image folder. Free functions; main thread only.
//
//   StartCoroutine(FloorplanRequest::Get(ServerAddr::GET_MAPIMAGE() + FloorplanRequest::Param("apt_code", code),
//                                        [this](const Engine::WebResponse& r) { Store(r); }, [this] { Fail(); }));
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/core/Routine.h"
#include "engine/net/WebResponse.h"

namespace Plimora {

using FailureFuncPtr = std::function<void()>;

}  // namespace Plimora

namespace Plimora::FloorplanRequest {

// "name=" and the value percent-encoded as a URL query value.
std::string Param(std::string_view name, std::string_view value);

// Sends the GET and waits for it; a connection error, an HTTP error status or a reply that could not
// be taken (too large) runs onFailure, anything else onReply. Ends, with neither, when the behaviour
// that runs it is deactivated or destroyed.
Engine::Routine Get(std::string url, std::function<void(const Engine::WebResponse&)> onReply,
                    std::function<void()> onFailure);

// Writes bytes as `name` in folder (made when missing), replacing an earlier file whole. A name that
// would leave the folder is refused. The path written.
Engine::Result<std::filesystem::path> StoreFile(const std::filesystem::path& folder, std::string_view name,
                                                std::string_view bytes);

// Runs the failure callback; without one logs "network error".
void Fail(const FailureFuncPtr& failure);

}  // namespace Plimora::FloorplanRequest
