// InviteURL: the backend's answer to an invite link's registration: the short link it made for the
// long one. A plain record read from the reply's "result".
#pragma once

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct InviteURL {
  OptionalText url;
};
PLIMORA_JSON_RECORD(InviteURL, url)

}  // namespace Plimora::Network
