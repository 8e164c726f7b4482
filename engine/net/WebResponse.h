// WebResponse: how one WebRequest ended: the result kind, the HTTP status, the reply's headers and
// body, where a file download went, and the error text. A value the request hands to its callback
// and keeps; main thread (it is filled on the transfer thread before it is handed over).
//
//   if (response.result != Engine::WebRequestResult::Success) Debug::LogError(url + " : " + response.error);
//   else Use(response.text());
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Bytes.h"

namespace Engine {

class AudioClip;
class Texture2D;

enum class WebRequestResult {
  InProgress,
  Success,
  // No usable reply: refused, unknown host, connection closed or reset, TLS failure, time-out,
  // abort, refused before sending (plain http off loopback, no network).
  ConnectionError,
  // The server answered with a status of 400 or more; the body is kept.
  ProtocolError,
  // A reply arrived but could not be turned into what was asked for (file, image, audio clip), or
  // was larger than the client holds.
  DataProcessingError,
};

// "InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError".
std::string_view ResultName(WebRequestResult result);

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
  WebRequestResult result = WebRequestResult::InProgress;
  // 0 when no status line arrived.
  long responseCode = 0;
  // The request's own time-out ended it (result is ConnectionError).
  bool timedOut = false;
  // Abort(), a cancelled token or the request's destruction ended it (result is ConnectionError).
  bool aborted = false;
  // The body grew past its cap in NetSettings and the transfer was cut there (result is
  // DataProcessingError; nothing of the body is kept).
  bool tooLarge = false;
  // Empty on success.
  std::string error;
  // The final reply's headers in the order received (after redirects, only the last reply's).
  HeaderList headers;
  // The body of a memory download, and of every error reply (file downloads included).
  Bytes body;
  // Where a successful file download was written.
  std::filesystem::path file;
  // The decoded image of a successful GetTexture, the decoded clip of a successful GetAudioClip.
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<AudioClip> audioClip;

  bool ok() const { return result == WebRequestResult::Success; }
  std::string_view text() const { return AsText(body); }
  // Names compare without case; the first match wins.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
};

}  // namespace Engine
