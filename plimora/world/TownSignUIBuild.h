// TownSignUIBuild: the building blocks the town-sign, building-name and wise-saying popup templates
// share: the dimmed frame with its box, text fields and labels that show users' text as written.
// Template builders only; main thread.
#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace Engine

namespace Plimora::UI {
class PlimoraUIPopupBase;
}  // namespace Plimora::UI

namespace Plimora::TownSignUIBuild {

// Stretches the root over the canvas, dims behind the box and gives the popup its open movement;
// the box it returns holds the popup's parts.
Engine::Transform* PopupFrame(Engine::GameObject& root, UI::PlimoraUIPopupBase& popup, Engine::Vector2 size);
// A text field with its label and placeholder ("Placeholder").
Engine::InputField* Field(const std::string& name, Engine::Transform* parent, const std::string& placeholder,
                          Engine::Vector2 at, Engine::Vector2 size = {800, 90});
// A label for users' text: rich-text tags in it are shown as typed, never applied.
Engine::Text* PlainLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size);

}  // namespace Plimora::TownSignUIBuild
