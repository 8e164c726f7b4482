// MediaViewUI: the full-screen media viewer that the client root holds for the features. So far
// only the component; the viewer comes with the media's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class MediaViewUI : public Engine::Behaviour {
 public:
  MediaViewUI() = default;
  MediaViewUI(const MediaViewUI& other) = default;
};

}  // namespace Plimora
