#include "plimora/ui/SubmitInputField.h"

namespace Plimora::UI {

SubmitInputField::SubmitInputField() { Listen(); }

SubmitInputField::SubmitInputField(const SubmitInputField& other)
    : Engine::InputField(other), OnSubmitEvent(other.OnSubmitEvent) {
  Listen();
}

// The field submits only while focused, and once per Return or Done; reading the Return key for
// every field would submit every such field of the screen at once.
void SubmitInputField::Listen() {
  onSubmit.AddListener([this](const std::string&) { OnSubmitEvent.Invoke(); });
}

}  // namespace Plimora::UI
