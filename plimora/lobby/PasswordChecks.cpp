/*
 * Asks the backend twice in order, and the info text tells which of the two checks refused.
 */
#include "plimora/lobby/PasswordChecks.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/StringDefine.h"

namespace Plimora {

Engine::Task<bool> PasswordChecks::Prove(UI::PlimoraTextInputUI_Rich* input, Network::UsageCodes usageCode) {
  Engine::Ref<UI::PlimoraTextInputUI_Rich> field(input);
  Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
  Network::ReqVerifyPasswordV2 request;
  request.password = input->InputField() ? input->InputField()->text() : std::string();
  request.usageCode = usageCode;
  const bool verified = co_await client.VerifyPasswordV2(std::move(request));
  // If the input was destroyed during the await, the proof counts as failed and no text is
  // written.
  if (!field) co_return false;
  if (!verified) {
    field->SetInfoText(std::string(StringDefine::ALONG_PASSWORD));
    co_return false;
  }
  // Reached only with a verified password; the same usage code ties both calls together.
  const bool holds = co_await client.CheckVerifiedPassword(usageCode);
  if (!field) co_return false;
  if (!holds) field->SetInfoText(std::string(StringDefine::ALONG_MAC_ADDRESS));
  co_return holds;
}

}  // namespace Plimora
