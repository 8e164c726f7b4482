/*
 * Builds endpoint forms and keeps one process-wide count of running requests that drives the
 * loading indicator. PreNetworkProcess adds one and PostNetworkProcess takes it back; LoadingUI
 * hears only of the steps 0 to 1 and 1 to 0, so the calls must come in pairs.
 */
#include "plimora/backend/NetworkUtility.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "plimora/backend/TraceRedaction.h"
#include "plimora/core/LoadingUI.h"

namespace Plimora::Network {
namespace {

int& Active() {
  static int active = 0;
  // The static initialiser adds the hook on the first call only; an engine reset then puts the
  // count back to 0.
  static bool hooked = [] {
    Engine::AddResetHook([] { Active() = 0; });
    return true;
  }();
  (void)hooked;
  return active;
}

}  // namespace

Engine::WebForm NetworkUtility::GetQuery(const QueryParameters& parameters) {
  Engine::WebForm form;
  for (const QueryField& field : parameters) {
    if (field.value) form.AddField(field.key, *field.value);
  }
  if (Engine::Debug::DetailedTraces()) {
    std::string trace = "query : ";
    for (const QueryField& field : parameters) {
      const bool hidden = field.isProtected || TraceRedaction::IsProtectedKey(field.key);
      trace += "\"" + field.key + "\":";
      if (!field.value) {
        trace += "\"null\",";
      } else {
        trace += "\"" + (hidden ? std::string(TraceRedaction::kRedacted) : *field.value) + "\",";
      }
    }
    Engine::Debug::Trace(trace + "}");
  }
  return form;
}

bool NetworkUtility::IsBlank(std::string_view body) {
  return std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isspace(c); });
}

void NetworkUtility::PreNetworkProcess() {
  if (++Active() == 1) LoadingUI::Instance()->DeferShowHideNetworkLoading(true);
}

void NetworkUtility::PostNetworkProcess() {
  // A request that ends after a reset has zeroed the count stops here instead of taking it to -1.
  if (Active() == 0) return;
  if (--Active() == 0) LoadingUI::Instance()->DeferShowHideNetworkLoading(false);
}

int NetworkUtility::ActiveRequests() { return Active(); }

}  // namespace Plimora::Network
