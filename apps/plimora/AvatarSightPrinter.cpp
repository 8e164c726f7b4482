/*
 * Follows the spawned avatars that this client does not steer, counting for each how many steps in
 * a row it has kept its place, and prints the place once the count is full and the place is news.
 */
#include "apps/plimora/AvatarSightPrinter.h"

#include <cstdio>

#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/session/SessionAvatarController.h"

namespace Plimora::Headless {

void AvatarSightPrinter::Step() {
  for (SessionAvatarController* avatar : Engine::FindObjectsOfType<SessionAvatarController>()) {
    if (!avatar->IsSpawned() || avatar->HasInputAuthority()) continue;
    AvatarNameTag* tag = avatar->NameTag();
    const std::string name = tag && tag->_avatarNickName ? tag->_avatarNickName->text() : "";
    if (name.empty()) continue;  // a user is told by the tag over the head
    const int id = avatar->GetInstanceID();
    const Engine::Vector3 at = avatar->transform()->position();
    auto [it, added] = sights_.try_emplace(id);
    Sight& sight = it->second;
    if (added) sight.last = at;
    // A first sight counts as 0, so an avatar that stands still is printed on the eleventh step
    // that sees it, when still reaches 10.
    sight.still = !added && Engine::Vector3::Distance(sight.last, at) < 0.001f ? sight.still + 1 : 0;
    sight.last = at;
    if (sight.still < kStillFrames) continue;
    // Measured from the printed place, so short moves add up: three of 0.1 one way make 0.3 and
    // print.
    if (sight.printed && Engine::Vector3::Distance(sight.printedAt, at) < kMove) continue;
    std::printf("sees %s at (%.2f, %.2f)\n", name.c_str(), at.x, at.z);
    std::fflush(stdout);
    sight.printed = true;
    sight.printedAt = at;
  }
}

}  // namespace Plimora::Headless
