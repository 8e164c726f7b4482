/*
 * Gives each backend refusal the same fixed text without allocating.
 */
#include "plimora/backend/NetworkException.h"

namespace Plimora::Network {

const char* NetworkException::what() const noexcept { return "NetworkException"; }

}  // namespace Plimora::Network
