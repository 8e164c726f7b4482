// MiboNetworkManagerTyped: the definition of MiboNetworkManager::RequestObject, which reads a document
// through the JSON codec; only the units that request typed documents include it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora::Network {

template <class T>
Engine::Task<std::optional<T>> MiboNetworkManager::RequestObject(std::string url, OnErrorAction onError) {
  std::optional<std::string> body = co_await DownloadText(std::move(url), onError);
  if (!body) co_return std::nullopt;
  Engine::Result<T> parsed = Engine::Json::FromJson<T>(*body);
  if (!parsed) {
    FailDownload(parsed.status().ToString(), onError);
    co_return std::nullopt;
  }
  co_return std::move(*parsed);
}

}  // namespace Plimora::Network
