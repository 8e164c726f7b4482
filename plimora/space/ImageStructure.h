// ImageStructure: the file a picture object shows. A save copies a local file into the space's "res"
// folder and keeps only its name. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct ResourceData;

class ImageStructure : public Engine::Component {
 public:
  std::shared_ptr<ResourceData> data;
  // The space folder a source read from a scene file lies in; empty when the editor set the source
  // (then it may be a full local path).
  std::filesystem::path sourceFolder;

  ImageStructure() = default;
  ImageStructure(const ImageStructure&) = default;

  void Save(const std::filesystem::path& folder);
};

}  // namespace ZARARezaz
