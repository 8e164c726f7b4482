// AccountManagerUI: the account manager page inside the settings panel. So far only the page the
// settings show and hide; its contents come with the account screens' own work. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class AccountManagerUI : public Engine::Behaviour {
 public:
  AccountManagerUI() = default;
  AccountManagerUI(const AccountManagerUI& other) : Engine::Behaviour(other) {}
};

}  // namespace Plimora
