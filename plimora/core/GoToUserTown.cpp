/*
 * Parses the typed text as a 32-bit user number and, only when the whole text is one, starts the
 * visit and then passes the click on to the base class.
 */
#ifndef NDEBUG

#include "plimora/core/GoToUserTown.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
void GoToUserTown::OnButtonClicked() {
  Engine::InputField* field = inputField.get();
  if (!field || field->text().empty()) return;
  const std::string& text = field->text();
  std::int32_t userSeqNo = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), userSeqNo);
  // Parsing stops without an error at the first foreign character, so "12a" yields 12 and only the
  // end check rejects it; 2147483648 is refused as out of range.
  if (error != std::errc() || end != text.data() + text.size()) {
    Engine::Debug::LogWarning("[GoToUserTown] not a user number: " + text);
    return;
  }
  SessionManager::Instance()->GoToUserTown(userSeqNo, nullptr);
  RuntimeDebugPopupContentBase::OnButtonClicked();
}

}  // namespace Plimora

#endif  // NDEBUG
