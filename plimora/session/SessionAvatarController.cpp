#include "plimora/session/SessionAvatarController.h"

#include <charconv>
#include <string>

namespace Plimora {

std::int32_t SessionAvatarController::UserSeqNoValue() const {
  const std::string text = UserSeqNo.Get().Value();
  std::int32_t value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace Plimora
