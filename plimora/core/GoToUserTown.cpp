#ifndef NDEBUG

#include "plimora/core/GoToUserTown.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Plimora {
namespace {

GoToUserTown::TownVisit& Visit() {
  static GoToUserTown::TownVisit visit;
  return visit;
}

}  // namespace

void GoToUserTown::SetTownVisit(TownVisit visit) { Visit() = std::move(visit); }

void GoToUserTown::OnButtonClicked() {
  Engine::InputField* field = inputField.get();
  if (!field || field->text().empty()) return;
  const std::string& text = field->text();
  std::int32_t userSeqNo = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), userSeqNo);
  if (error != std::errc() || end != text.data() + text.size()) {
    Engine::Debug::LogWarning("[GoToUserTown] not a user number: " + text);
    return;
  }
  if (!Visit()) {
    Engine::Debug::LogError("[GoToUserTown] no town visit to start");
    return;
  }
  Visit()(userSeqNo);
  RuntimeDebugPopupContentBase::OnButtonClicked();
}

}  // namespace Plimora

#endif  // NDEBUG
