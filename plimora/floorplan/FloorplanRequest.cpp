/*
 * Sends one GET, waits for its reply and splits the outcome between two callbacks, and separately
 * writes bytes into a folder. A client builds its query with Param, runs Get as a coroutine and
 * can use Fail as its failure branch. Nothing is kept between calls.
 */
#include "plimora/floorplan/FloorplanRequest.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SafePath.h"

namespace Plimora::FloorplanRequest {

std::string Param(std::string_view name, std::string_view value) {
  return std::string(name) + "=" + Engine::UrlEncoding::EscapeQueryValue(value);
}

// The address and both callbacks are taken by value so that they live in the coroutine's frame;
// the caller's own may be gone when the reply arrives.
Engine::Routine Get(std::string url, std::function<void(const Engine::WebResponse&)> onReply,
                    std::function<void()> onFailure) {
  Engine::WebRequest request = Engine::WebRequest::Get(url);
  std::optional<Engine::WebResponse> response;
  request.Send([&response](const Engine::WebResponse& done) { response = done; });
  co_await Engine::WaitUntil([&] { return response.has_value(); });
  if (!response->ok()) {
    // The query holds what the user typed (an address): the path is enough to tell the request.
    Engine::Debug::LogWarning("[FloorplanRequest] " + url.substr(0, url.find('?')) + " : " +
                              std::string(Engine::ResultName(response->result)) + " " + response->error);
    if (onFailure) onFailure();
    co_return;
  }
  if (onReply) onReply(*response);
}

Engine::Result<std::filesystem::path> StoreFile(const std::filesystem::path& folder, std::string_view name,
                                                std::string_view bytes) {
  // The name is checked before the folder is made, so a refused name leaves the disk as it was.
  Engine::Result<std::filesystem::path> file = Engine::SafePath::JoinName(folder, name);
  if (!file) return file.status();
  const Engine::DataFolder data(folder);
  if (Engine::Status made = data.MakeDirs(); !made.ok()) return made;
  if (Engine::Status written = data.WriteFile(name, bytes); !written.ok()) return written;
  return *file;
}

void Fail(const FailureFuncPtr& failure) {
  if (failure) {
    failure();
  } else {
    Engine::Debug::Log("network error");
  }
}

}  // namespace Plimora::FloorplanRequest
