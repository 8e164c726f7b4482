// ProfileSettings: the configuration of a dev backend profile (settings.json): key text, salt,
// key files, API keys, token lifetimes, server codes and the paths that need no token.
// A plain value owned by the Profile; read-only once loaded, so any thread may read it.
#pragma once

#include <chrono>
#include <set>
#include <string>

#include "apps/devbackend/JsonFile.h"

namespace Plimora::Dev {

struct ProfileSettings {
  struct Codes {
    int success = 200;
    int invalidToken = 0;
    int invalidRequest = 0;
    int signInFailed = 0;
    int duplicateAccount = 0;
  };

  std::string aesKeyText;
  std::string keyDerivationSalt;  // the salt's bytes, decoded from Base64
  std::string rsaPublicKeyFile;
  std::string rsaPrivateKeyFile;
  std::string weatherApiKey;
  std::string appTypeCode;
  std::chrono::seconds accessTokenLifetime{0};
  std::chrono::seconds refreshTokenLifetime{0};
  int serverUtcOffsetHours = 0;
  std::string successMessage;
  int invalidTokenHttpStatus = 401;
  Codes codes;
  std::set<std::string, std::less<>> openPaths;

  static Status Read(const Json& document, const std::string& where, ProfileSettings& out);
};

}  // namespace Plimora::Dev
