// BundleBuilder: makes a bundle file (BundleFile) from a source folder: the folder's bundle.json
// names the bundle, a key prefix and what goes in, and the files sit beside it:
//   {"bundle": "resources_default", "prefix": "assets/plimoraresources/default/bundle/",
//    "assets": [{"file": "sound/click.wav"}, {"file": "ui/icon.png", "name": "icon.png", "kind": "image"}],
//    "blueprints": [{"builder": "Blueprints/UI/TopToastMessageUI"}], "scenes": ["MiboTown"],
//    "dataAssets": [{"builder": "DataAssets/System/ActionButtonsInScreenUI"}]}
// An asset's key is the prefix and its name (by default its file path in lower case); its kind
// comes from the extension unless given. A blueprint's key is the prefix and its name (by default
// the builder path in lower case plus ".blueprint"); a data asset made by code likewise, with
// ".asset". Every file must stay inside the folder and decode as its kind (data files must be
// {"type", "value"} JSON; a controller's clips and an override's controller must be assets of
// the folder), or nothing is built. For the bundletool and tests; stateless, any thread.
//
//   Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder("bundles/base");
#pragma once

#include <filesystem>

#include "engine/assets/BundleFile.h"
#include "engine/base/Result.h"

namespace Engine {

class BundleBuilder {
 public:
  static Result<BundleFile::Contents> ReadFolder(const std::filesystem::path& folder);
  static Result<Bytes> BuildFromFolder(const std::filesystem::path& folder);
};

}  // namespace Engine
