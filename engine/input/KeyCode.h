// KeyCode: the keys the app reads (Escape doubles as the phone's back key). A plain enum; any thread.
#pragma once

namespace Engine {

enum class KeyCode {
  None,
  Backspace, Tab, Return, Escape, Space, Delete, KeypadEnter,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Home, End, PageUp, PageDown,
  F1,
  Count  // number of keys, not a key
};

}  // namespace Engine
