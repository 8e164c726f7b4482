#include "plimora/backend/PlimoraExceptionExtensions.h"

#include <string>

#include "engine/async/TaskErrors.h"
#include "engine/json/Json.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/WebRequestException.h"

namespace Plimora::Network {

bool PlimoraExceptionExtensions::TryReadFailedRequest(std::exception_ptr exception,
                                                      std::optional<PlimoraDataBase<>>& result) {
  result.reset();
  if (!exception) return false;
  try {
    std::rethrow_exception(exception);
  } catch (const WebRequestException& failed) {
    Engine::Result<PlimoraDataBase<>> envelope = Engine::Json::FromJson<PlimoraDataBase<>>(failed.text());
    if (envelope) result = std::move(*envelope);
  } catch (...) {
  }
  return result.has_value();
}

bool PlimoraExceptionExtensions::TryGetPlimoraError(std::exception_ptr exception,
                                                    std::optional<PlimoraDataBase<>>& result) {
  if (TryReadFailedRequest(exception, result)) return true;
  if (!exception) return false;
  try {
    std::rethrow_exception(exception);
  } catch (const NetworkException& refused) {
    result = PlimoraDataBase<>{refused.code, refused.message};
  } catch (...) {
  }
  return result.has_value();
}

std::string PlimoraExceptionExtensions::Describe(std::exception_ptr exception) {
  if (!exception) return "(no error)";
  try {
    std::rethrow_exception(exception);
  } catch (const WebRequestException& e) {
    return std::string("WebRequestException: ") + e.what() +
           (e.responseCode() > 0 ? " (HTTP " + std::to_string(e.responseCode()) + ")" : std::string());
  } catch (const JsonReadException& e) {
    return std::string(e.IsSyntaxError() ? "JsonReadException (not JSON): " : "JsonReadException (wrong shape): ") + e.what();
  } catch (const NetworkException& e) {
    return "NetworkException: [" + std::to_string(e.code) + "] " + e.message;
  } catch (const Engine::OperationCanceledException& e) {
    return std::string("OperationCanceledException: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("exception: ") + e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace Plimora::Network
