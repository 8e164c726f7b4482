#include "plimora/world/Mole.h"

#include "engine/core/Transform.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"

namespace Plimora {

void Mole::Appear() {
  if (_animator) _animator->SetTrigger(POP);
  _isAppear = true;
}

void Mole::Disappear() {
  if (_animator) _animator->SetTrigger(DONE);
  _isAppear = false;
}

void Mole::Update() {
  Client* client = Client::GetInstance();
  if (!client || !client->Player()) return;
  const Engine::Vector3 player = client->Player()->transform()->position();
  const Engine::Vector3 here = transform()->position();
  // The player's spot at the mole's own height: the mole only turns about the vertical axis.
  if (Engine::Vector3(player.x - here.x, 0, player.z - here.z).sqrMagnitude() > 0)
    transform()->LookAt(Engine::Vector3(player.x, here.y, player.z));
}

}  // namespace Plimora
