// Redaction: what a trace of an HTTP request may show. Header values of credentials, form values,
// query values and user names in addresses are replaced by "<redacted>"; names and sizes stay so a
// trace still tells which request it was. Pure functions; any thread.
//
//   Debug::Trace("POST " + Engine::Redaction::Url(url) + " " + Engine::Redaction::Form(form));
#pragma once

#include <string>
#include <string_view>

#include "engine/net/WebForm.h"
#include "engine/net/WebResponse.h"

namespace Engine::Redaction {

inline constexpr std::string_view kRedacted = "<redacted>";

// Authorization, cookies and anything named like a token, key, secret or password.
bool IsSecretHeader(std::string_view name);
// "Authorization: <redacted>, Accept: */*"
std::string Headers(const HeaderList& headers);
// "https://host/path?city=<redacted>&appid=<redacted>", user info dropped.
std::string Url(std::string_view url);
// "userSeqNo (2 bytes), userTownFile: usertown.town (120 bytes)"
std::string Form(const WebForm& form);

}  // namespace Engine::Redaction
