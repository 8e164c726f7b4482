#include "engine/crypto/OpenSslError.h"

#include <openssl/err.h>

#include <string>

namespace Engine {

Status OpenSslError::Take(StatusCode code, std::string_view what) {
  std::string message(what);
  // The last error is the most specific; earlier ones are the layers it passed through.
  unsigned long last = 0;
  while (unsigned long e = ERR_get_error()) last = e;
  if (last != 0) {
    char reason[256];
    ERR_error_string_n(last, reason, sizeof reason);
    message += ": ";
    message += reason;
  }
  return Status(code, std::move(message));
}

void OpenSslError::Clear() { ERR_clear_error(); }

}  // namespace Engine
