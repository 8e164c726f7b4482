#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

Reply Reply::Envelope(int code, std::string message, nlohmann::ordered_json result) {
  nlohmann::ordered_json envelope = {{"code", code}, {"message", std::move(message)}};
  if (!result.is_null()) envelope["result"] = std::move(result);
  return Document(envelope);
}

Reply Reply::Document(const nlohmann::ordered_json& document, int status) {
  Reply r;
  r.status = status;
  // Texts from requests may hold invalid UTF-8; they must not stop the reply.
  r.body = document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return r;
}

Reply Reply::Raw(std::string body, std::string contentType, int status) {
  Reply r;
  r.status = status;
  r.contentType = std::move(contentType);
  r.body = std::move(body);
  return r;
}

Reply Reply::HttpError(int status, int code, std::string message) {
  return Envelope(code, std::move(message)).WithStatus(status);
}

Reply Reply::NotJson() {
  return Raw("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html; charset=utf-8");
}

Reply Reply::Drop() {
  Reply r;
  r.fault = Fault::CloseConnection;
  return r;
}

}  // namespace Plimora::Dev
