// BundleFile: the layout of our asset-bundle files. A file is a 28-byte header, a JSON manifest and
// a payload:
//   magic "PLMBNDL\x1a" | format version (u32) | manifest size (u32) | payload size (u64) |
//   CRC-32 of manifest and payload (u32)            (all little-endian)
//   manifest: {"bundle": name, "entries": [{"name", "kind", "offset", "size"}...],
//              "blueprints": [{"name", "builder"}...], "scenes": [names...],
//              "dataAssets": [{"name", "builder"}...]}
//   payload: the entries' bytes, each at its offset.
// Entry kinds are "image", "audio", "text", "data", "animation", "controller",
// "overrideController", "renderTexture" and "sprite"; blueprints and data assets name builders
// registered in code (Blueprints, DataAssetBuilders), scenes name scenes registered with the
// SceneManager; a manifest without "dataAssets" has none. Parse refuses a file that is not exactly
// that (wrong magic or version, cut short, trailing bytes, checksum mismatch, a bad manifest, an
// entry outside the payload, names that repeat), with the byte offset of the fault. Stateless; any
// thread.
//
//   Engine::Result<Engine::BundleFile::Parsed> parsed = Engine::BundleFile::Parse(bytes);
//   if (!parsed) log("[Bundle] " + parsed.status().ToString());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

struct BundleEntry {
  std::string name;
  AssetKind kind = AssetKind::Text;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

struct BundleBlueprint {
  std::string name;     // the key it is loaded by
  std::string builder;  // the registered blueprint path
};

// A data asset made by code: records that hold templates or pictures cannot be JSON.
struct BundleDataAsset {
  std::string name;     // the key it is loaded by
  std::string builder;  // the registered data-asset builder's path
};

struct BundleManifest {
  std::string bundle;
  std::vector<BundleEntry> entries;
  std::vector<BundleBlueprint> blueprints;
  std::vector<std::string> scenes;
  std::vector<BundleDataAsset> dataAssets = {};
};

class BundleFile {
 public:
  static constexpr std::uint32_t kFormatVersion = 1;
  static constexpr std::size_t kHeaderSize = 28;

  struct Asset {
    std::string name;
    AssetKind kind;
    Bytes bytes;
  };
  struct Contents {
    std::string bundle;
    std::vector<Asset> assets;
    std::vector<BundleBlueprint> blueprints;
    std::vector<std::string> scenes;
    std::vector<BundleDataAsset> dataAssets = {};
  };
  struct Parsed {
    BundleManifest manifest;
    std::size_t payloadOffset = 0;
  };

  static Bytes Write(const Contents& contents);
  static Result<Parsed> Parse(ByteSpan file);
};

}  // namespace Engine
