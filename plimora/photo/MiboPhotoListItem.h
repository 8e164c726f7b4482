// MiboPhotoListItem: one cell of the template list: the template's seq no and its thumbnail. Owned
// by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Plimora {

class MiboPhotoListItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> backgroundImage;

  // Keeps the seq no at once; the thumbnail follows when it arrives, and a missing one leaves the
  // template's picture.
  void Set(std::int32_t idx, std::string url);
  std::int32_t SeqNo() const { return glimmetTemplateSeqNo; }

 private:
  Engine::Task<> LoadThumbnail(std::string url);

  std::int32_t glimmetTemplateSeqNo = -1;
};

}  // namespace Plimora
