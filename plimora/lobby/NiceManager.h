// NiceManager: the identity-verification flow of the sign-up screens. So far only the record of the
// verification page's token, which the backend client fetches; the flow comes with the lobby's own
// work. Plain record; any thread.
#pragma once

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora {

class NiceManager {
 public:
  struct GetAuthenticationTokenResult {
    Network::OptionalText authToken_data;
    Network::OptionalText req_dtim;
    Network::OptionalText req_no;
  };
};
PLIMORA_JSON_RECORD(NiceManager::GetAuthenticationTokenResult, authToken_data, req_dtim, req_no)

}  // namespace Plimora
