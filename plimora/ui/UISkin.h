// UISkin: the pictures and colours every template shares. The pictures are sprites of the default
// bundle's skin atlas, made by the bundle tool from its table (frames are white so that a tint
// colours them; icons carry their own colour); the palette tints frames and labels. Constants only.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Plimora::UI::UISkin {

inline constexpr std::string_view kButtonFrame = "Sprites/UI/Frames/Button";
inline constexpr std::string_view kPanelFrame = "Sprites/UI/Frames/Panel";
inline constexpr std::string_view kIconFolder = "Sprites/UI/Icons/";

inline constexpr std::string_view kActionIconFolder = "Sprites/UI/ActionButtons/";

// A button without a caption shows the icon named after it.
inline std::string IconPath(std::string_view buttonName) { return std::string(kIconFolder).append(buttonName); }
// An action button of the overlay's strip, by its action's name ("Sit", "Play").
inline std::string ActionIconPath(std::string_view action) { return std::string(kActionIconFolder).append(action); }

inline constexpr Engine::Color kPrimary{0x4C / 255.0f, 0x7D / 255.0f, 0xF0 / 255.0f, 1};
inline constexpr Engine::Color kOnPrimary{1, 1, 1, 1};
inline constexpr Engine::Color kInk{0x3A / 255.0f, 0x3F / 255.0f, 0x58 / 255.0f, 1};
inline constexpr Engine::Color kPaper{1, 1, 1, 1};

}  // namespace Plimora::UI::UISkin
