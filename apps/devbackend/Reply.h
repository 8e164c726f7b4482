// Reply: what the dev backend sends for one request — an envelope, a raw body, or a fault.
// A plain value; tests build them and hand them to DevBackend::Script. Any thread.
//
//   backend.Script("Account/GetLobbyInfo", Reply::Envelope(200, "ok", {{"userInfo", ...}}));
//   backend.Script("Account/Refresh", Reply::Drop());                 // connection closed, no bytes
//   backend.Script("Version/GetNewestVersionResource", Reply::NotJson().WithDelay(2s));
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Plimora::Dev {

struct Reply {
  enum class Fault { None, CloseConnection };

  int status = 200;
  std::string contentType = "application/json; charset=utf-8";
  std::string body;
  // Held before the reply (or the fault) goes out; Stop cuts it short.
  std::chrono::milliseconds delay{0};
  Fault fault = Fault::None;
  // Sent besides the content type, e.g. "Content-Disposition".
  std::vector<std::pair<std::string, std::string>> headers;

  // {"code": code, "message": message, "result": result}; a null result is left out.
  static Reply Envelope(int code, std::string message, nlohmann::ordered_json result = nullptr);
  static Reply Document(const nlohmann::ordered_json& document, int status = 200);
  static Reply Raw(std::string body, std::string contentType = "text/plain; charset=utf-8", int status = 200);
  // An HTTP error status carrying an envelope, as the backend reports refused calls.
  static Reply HttpError(int status, int code, std::string message);
  // Status 200 with an HTML page where JSON is expected.
  static Reply NotJson();
  // The connection is closed without a single byte of reply.
  static Reply Drop();

  Reply& WithDelay(std::chrono::milliseconds d) { delay = d; return *this; }
  Reply& WithStatus(int s) { status = s; return *this; }
  Reply& WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

}  // namespace Plimora::Dev
