#include "apps/devbackend/RequestCapture.h"

#include <array>
#include <cstdlib>

namespace Plimora::Dev {
namespace {

// The library files the peer's and its own address under these pseudo headers.
bool IsPseudoHeader(const std::string& name) {
  static const std::array<std::string, 4> kNames = {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"};
  for (const auto& n : kNames)
    if (name == n) return true;
  return false;
}

std::string QueryText(const std::string& target) {
  auto q = target.find('?');
  return q == std::string::npos ? std::string() : target.substr(q + 1);
}

bool IsUrlEncoded(const httplib::Request& req) {
  return req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

RecordedRequest CaptureHead(const httplib::Request& req) {
  RecordedRequest r;
  r.method = req.method;
  r.path = req.path.empty() || req.path.front() != '/' ? req.path : req.path.substr(1);
  for (const auto& [name, value] : req.headers)
    if (!IsPseudoHeader(name)) r.headers.emplace_back(name, value);
  r.query = ParseUrlEncoded(QueryText(req.target));
  return r;
}

void SetBody(RecordedRequest& r, const httplib::Request& req, std::string body) {
  r.body = std::move(body);
  if (IsUrlEncoded(req)) r.form = ParseUrlEncoded(r.body);
}

}  // namespace

NameValues ParseUrlEncoded(std::string_view text) {
  NameValues out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t amp = text.find('&', start);
    std::string_view pair = text.substr(start, amp == std::string_view::npos ? amp : amp - start);
    if (!pair.empty()) {
      std::size_t eq = pair.find('=');
      std::string name(pair.substr(0, eq));
      std::string value(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
      out.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return out;
}

RecordedRequest CaptureRequest(const httplib::Request& req) {
  RecordedRequest r = CaptureHead(req);
  SetBody(r, req, req.body);
  return r;
}

std::optional<RecordedRequest> CaptureRequest(const httplib::Request& req, const httplib::ContentReader& reader,
                                              std::size_t maxBodyBytes) {
  if (req.has_header("Content-Length") &&
      std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10) > maxBodyBytes)
    return std::nullopt;
  RecordedRequest r = CaptureHead(req);
  std::size_t read = 0;
  auto within = [&](std::size_t n) { return (read += n) <= maxBodyBytes; };
  if (!req.is_multipart_form_data()) {
    std::string body;
    if (!reader([&](const char* data, std::size_t n) { return within(n) && (body.append(data, n), true); }))
      return std::nullopt;
    SetBody(r, req, std::move(body));
    return r;
  }
  std::vector<httplib::MultipartFormData> parts;
  if (!reader([&](const httplib::MultipartFormData& header) { parts.push_back(header); return true; },
              [&](const char* data, std::size_t n) { return within(n) && (parts.back().content.append(data, n), true); }))
    return std::nullopt;
  for (auto& p : parts) {
    if (p.filename.empty()) {
      r.form.emplace_back(std::move(p.name), std::move(p.content));
    } else {
      r.files.push_back(FilePart{std::move(p.name), std::move(p.filename), std::move(p.content_type), std::move(p.content)});
    }
  }
  return r;
}

}  // namespace Plimora::Dev
