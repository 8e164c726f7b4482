// Firing a clip's events as a player's time passes them, on the receivers of the playing object.
// Internal to engine/anim; main thread only.
#pragma once

#include "engine/anim/AnimationClip.h"

namespace Engine {

// Times are normalized (clip time / length): from `from` (exclusive, or inclusive when
// includeStart, as on a state's first step) to `to` (inclusive). A looping clip fires each
// event once per pass; a clip that plays once fires nothing past its end.
void FireClipEvents(GameObject& target, const AnimationClip& clip, double from, double to, bool loop,
                    bool includeStart);

}  // namespace Engine
