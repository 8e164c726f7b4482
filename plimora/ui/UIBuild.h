// UIBuild: the building blocks of the built-in UI templates (blueprint builders and scenes that
// place UI in code): rect objects placed by anchors, stretched fills, labels and buttons with their
// caption. The objects belong to the engine like any scene object. Main thread only.
//
//   Engine::RectTransform* box = UIBuild::Child("Box", root.transform(), {800, 420});
//   Engine::Button* ok = UIBuild::MakeButton("ConfirmButton", box, "확인", {300, 100});
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/ui/UISkin.h"

namespace Plimora::UI::UIBuild {

// Gives an object a RectTransform, placed relative to its parent's rect.
Engine::RectTransform* Place(Engine::GameObject& object, Engine::Vector2 size, Engine::Vector2 position = {},
                             Engine::Vector2 anchorMin = {0.5f, 0.5f}, Engine::Vector2 anchorMax = {0.5f, 0.5f});
// The same on a new child.
Engine::RectTransform* Child(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                             Engine::Vector2 position = {}, Engine::Vector2 anchorMin = {0.5f, 0.5f},
                             Engine::Vector2 anchorMax = {0.5f, 0.5f});
// Fills the parent's rect.
Engine::RectTransform* Stretch(Engine::GameObject& object);
Engine::RectTransform* StretchChild(std::string name, Engine::Transform* parent);

Engine::Image* Fill(Engine::GameObject& object, Engine::Color color);
// The skin's icon of that name (UISkin::IconPath), kept in proportion inside the object's rect.
Engine::Image* Icon(Engine::GameObject& object, std::string_view iconName);
// The skin's rounded frame, nine-sliced, tinted.
Engine::Image* Frame(Engine::GameObject& object, Engine::Color tint, std::string_view frame = UISkin::kButtonFrame);
Engine::Text* MakeLabel(std::string name, Engine::Transform* parent, std::string text, Engine::Vector2 size,
                        int fontSize = 36);
// An image that takes the touch, the button, and its caption label named "Text". A captioned button
// shows the skin's button frame in the primary colour; one without a caption the skin's icon named
// after it (UISkin::IconPath).
Engine::Button* MakeButton(std::string name, Engine::Transform* parent, std::string caption, Engine::Vector2 size,
                           Engine::Vector2 position = {});

}  // namespace Plimora::UI::UIBuild
