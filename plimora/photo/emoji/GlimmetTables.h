// GlimmetTables: registers the three mapping tables of the custom emoji ("intObjAnimList",
// "intAnimCatMap", "recVerb") as built-in text assets. Their names agree with the emoji's animation
// clips and object templates. Called once at start-up; main thread only.
#pragma once

namespace Plimora {

class GlimmetTables {
 public:
  static void Register();
};

}  // namespace Plimora
