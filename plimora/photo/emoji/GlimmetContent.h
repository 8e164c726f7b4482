// GlimmetContent: the custom emoji's shipped things, built from primitives: the objects the editor
// and the mapping tables name ("Blueprints/GlimmetObject/" + tag + "/" + noun, a side for held ones)
// and the five emotion effects ("Blueprints/GlimmetEmotion/" + emotion). The default bundle lists
// them by these builder names. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace Plimora {

class GlimmetContent {
 public:
  // The builder names, objects first.
  static std::vector<std::string> BlueprintNames();
  static void Register();
};

}  // namespace Plimora
