/*
 * Turns a parsed settings document into a ProfileSettings, reading the fields first and checking
 * afterwards. The salt is decoded from Base64 here, so the rest of the backend gets it as bytes.
 */
#include "apps/devbackend/ProfileSettings.h"

#include "apps/devbackend/FieldCipher.h"

namespace Plimora::Dev {

// out is filled as the fields are read, so after an error it may already hold some of the new
// values; use it only when the returned status is Ok.
Status ProfileSettings::Read(const Json& document, const std::string& where, ProfileSettings& out) {
  JsonFields f(document, where);
  out.aesKeyText = f.Text("aesKeyText");
  std::string salt = f.Text("keyDerivationSalt");
  out.rsaPublicKeyFile = f.Text("rsaPublicKeyFile");
  out.rsaPrivateKeyFile = f.Text("rsaPrivateKeyFile");
  out.weatherApiKey = f.Text("weatherApiKey");
  out.appTypeCode = f.Text("appTypeCode");
  out.accessTokenLifetime = std::chrono::seconds(f.Integer("accessTokenLifetimeSeconds"));
  out.refreshTokenLifetime = std::chrono::seconds(f.Integer("refreshTokenLifetimeSeconds"));
  out.serverUtcOffsetHours = int(f.Integer("serverUtcOffsetHours"));
  out.successMessage = f.Text("successMessage");
  out.invalidTokenHttpStatus = int(f.Integer("invalidTokenHttpStatus"));
  auto paths = f.Texts("openPaths");
  out.openPaths = {paths.begin(), paths.end()};
  JsonFields codes(f.Object("codes"), where + " codes");
  out.codes.success = int(codes.Integer("success"));
  out.codes.invalidToken = int(codes.Integer("invalidToken"));
  out.codes.invalidRequest = int(codes.Integer("invalidRequest"));
  out.codes.signInFailed = int(codes.Integer("signInFailed"));
  out.codes.duplicateAccount = int(codes.Integer("duplicateAccount"));
  // The outer fields are checked before the codes, which were read from an object that f supplied.
  if (!f.Result()) return f.Result();
  if (!codes.Result()) return codes.Result();
  auto saltBytes = Base64Decode(salt);
  // Text that decodes to no bytes is refused like text that is not Base64.
  if (!saltBytes || saltBytes->empty()) return Status::Error("\"keyDerivationSalt\" must be Base64", where);
  out.keyDerivationSalt = std::move(*saltBytes);
  if (out.aesKeyText.empty()) return Status::Error("\"aesKeyText\" is empty", where);
  return Status::Ok();
}

}  // namespace Plimora::Dev
