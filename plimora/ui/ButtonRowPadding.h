// ButtonRowPadding: the right padding of a space's button rows, which leaves room for the jump button
// where the stored controller layout puts it (layout 3, `Type4`, moves it out of the way).
#pragma once

namespace Engine {
class HorizontalLayoutGroup;
}

namespace Plimora::UI::ButtonRowPadding {

inline constexpr int kRight = 443;
inline constexpr int kRightLayout3 = 166;

// Sets the row's right padding for the stored layout; the row lays itself out again.
void Apply(Engine::HorizontalLayoutGroup& row);

}  // namespace Plimora::UI::ButtonRowPadding
