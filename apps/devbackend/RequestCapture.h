// RequestCapture: turns a request of the HTTP library into a RecordedRequest, reading its body
// through the library's content reader so that large URL-encoded forms are not refused.
// Internal to the dev backend; called on server worker threads.
#pragma once

#include <httplib.h>

#include <optional>

#include "apps/devbackend/RecordedRequest.h"

namespace Plimora::Dev {

RecordedRequest CaptureRequest(const httplib::Request& req);
// None when the body is longer than maxBodyBytes: it is not read past that.
std::optional<RecordedRequest> CaptureRequest(const httplib::Request& req, const httplib::ContentReader& reader,
                                              std::size_t maxBodyBytes);

// "a=1&b=%20x" → {{"a","1"},{"b"," x"}}, in order; "+" reads as a space.
NameValues ParseUrlEncoded(std::string_view text);

}  // namespace Plimora::Dev
