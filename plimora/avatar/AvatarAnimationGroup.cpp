#include "plimora/avatar/AvatarAnimationGroup.h"

#include <string>

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "plimora/games/Mission.h"

namespace Plimora {

PLIMORA_JSON_RECORD(AvatarAnimation, Name, Id)
PLIMORA_JSON_RECORD(AvatarAnimationGroup, Animations)

}  // namespace Plimora

// An entry is a mission emote when it names a mission at all; a path that finds no mission leaves
// it without one, as a missing template leaves a reference empty.
template <>
struct Engine::JsonCodec<std::shared_ptr<Plimora::AvatarAnimation>> {
  static bool Read(const JsonValue& json, std::shared_ptr<Plimora::AvatarAnimation>& out, const JsonPath& path) {
    const JsonValue* mission = Json::Find(json, "mission");
    if (!mission) {
      out = std::make_shared<Plimora::AvatarAnimation>();
      return JsonCodec<Plimora::AvatarAnimation>::Read(json, *out, path);
    }
    auto entry = std::make_shared<Plimora::MissionAvatarAnimation>();
    std::string missionPath;
    if (!JsonCodec<Plimora::AvatarAnimation>::Read(json, *entry, path) ||
        !JsonCodec<std::string>::Read(*mission, missionPath, path.Key("mission")))
      return false;
    entry->mission = Resources::Load<Plimora::Mission>(missionPath);
    out = std::move(entry);
    return true;
  }
};

namespace Plimora {

void AvatarAnimationGroup::Register() { Engine::DataAssetTypes::Register<AvatarAnimationGroup>("AvatarAnimationGroup"); }

}  // namespace Plimora
