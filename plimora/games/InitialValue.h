// InitialValue: the provider of a mission task's starting count; the content supplies the kinds. A data
// asset held by std::shared_ptr; main thread only.
#pragma once

#include <cstdint>

#include "engine/assets/DataAsset.h"

namespace Plimora {

class MiboTask;

class InitialValue : public Engine::DataAsset {
 public:
  virtual std::int32_t GetValue(const MiboTask& task) const = 0;
};

}  // namespace Plimora
