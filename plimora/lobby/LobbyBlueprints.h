// LobbyBlueprints: registers the built-in templates and data of the sign-in, sign-up and account
// screens: the ID sign-in screen with its password reset, the sign-up panel, the withdrawal page,
// the account modify container, the profile picture cells and the built-in picture set, and the
// user search cell they show. The shipped client calls it once at start (again after an engine
// reset in tests). Main thread only.
#pragma once

namespace Plimora {

class LobbyBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
