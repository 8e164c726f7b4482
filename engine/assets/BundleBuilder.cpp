/*
 * Reads a source folder into BundleFile contents and writes them out as one bundle. ReadFolder
 * parses bundle.json, then reads each listed file and checks what can be checked on its own; only
 * when all are in memory does a ContentsLookup decode the sprites and controllers, since those
 * name other assets of the folder. Blueprints and coded data assets are taken as names alone.
 * BuildFromFolder adds the write and a trial parse. The first failure ends the build with its
 * Status.
 */
#include "engine/assets/BundleBuilder.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/audio/AudioCodec.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/store/SafePath.h"

namespace Engine {
namespace {

struct SourceAsset {
  std::string file, name, kind;
};
struct SourceBlueprint {
  std::string builder, name;
};
// Only bundle is required; an absent prefix is empty and an absent list adds nothing.
struct Source {
  std::string bundle, prefix;
  std::vector<SourceAsset> assets;
  std::vector<SourceBlueprint> blueprints;
  std::vector<std::string> scenes;
  std::vector<SourceBlueprint> dataAssets;  // the same shape: a builder and an optional name
};
constexpr auto JsonFields(JsonTag<SourceAsset>) {
  return std::tuple{JsonField("file", &SourceAsset::file, JsonPresence::Required), JsonField("name", &SourceAsset::name),
                    JsonField("kind", &SourceAsset::kind)};
}
constexpr auto JsonFields(JsonTag<SourceBlueprint>) {
  return std::tuple{JsonField("builder", &SourceBlueprint::builder, JsonPresence::Required),
                    JsonField("name", &SourceBlueprint::name)};
}
constexpr auto JsonFields(JsonTag<Source>) {
  return std::tuple{JsonField("bundle", &Source::bundle, JsonPresence::Required), JsonField("prefix", &Source::prefix),
                    JsonField("assets", &Source::assets), JsonField("blueprints", &Source::blueprints),
                    JsonField("scenes", &Source::scenes), JsonField("dataAssets", &Source::dataAssets)};
}

Result<Bytes> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Status(StatusCode::NotFound, "cannot open " + file.string());
  Bytes bytes(std::istreambuf_iterator<char>(in), {});
  // Reaching the end of the file is normal here, so only bad() counts as a failed read.
  if (in.bad()) return Status(StatusCode::IoError, "cannot read " + file.string());
  return bytes;
}

// Checks that the bytes are what their kind says, without needing the app's data types.
Status Check(AssetKind kind, const Bytes& bytes) {
  switch (kind) {
    case AssetKind::Image:
      if (!Texture2D(2, 2).LoadImage(bytes)) return Status(StatusCode::Malformed, "not a PNG or JPEG image");
      return {};
    case AssetKind::Audio:
      return AudioCodec::Decode(bytes, "check").status();
    case AssetKind::Data: {
      auto doc = Json::Parse(AsText(bytes));
      if (!doc) return doc.status();
      const JsonValue* type = Json::Find(*doc, "type");
      // The type must be text but is not looked up, and the value may have any shape, so data of
      // an unregistered type still builds.
      if (!type || !type->is_string() || !Json::Find(*doc, "value"))
        return Status(StatusCode::MissingField, "a data asset needs a \"type\" text and a \"value\"");
      return {};
    }
    case AssetKind::Animation:
    case AssetKind::RenderTexture:
      return AssetDecoder::Decode(kind, bytes, "check").status();
    case AssetKind::Controller:
    case AssetKind::OverrideController:  // they name other assets: checked once all are read
    case AssetKind::Sprite:
    case AssetKind::Text:
      return {};
  }
  return {};
}

// The folder's assets found by name as the loaded bundle finds them (the whole key, else the file
// name without extension), decoded once each, so that controllers are checked against the clips
// and controllers they name.
class ContentsLookup {
 public:
  // Keeps a reference and works by index, so the contents must outlive the lookup and their asset
  // list must not change while it is used.
  explicit ContentsLookup(const BundleFile::Contents& contents) : contents_(contents) {}

  Status Check(std::size_t index) {
    Decode(index);
    // Decode has stored an entry by now, an ok status included, so this reads one rather than
    // adding it.
    return errors_[index];
  }

 private:
  std::shared_ptr<Object> Find(std::string_view name) {
    const std::string key = AssetPath::Key(name);
    // A whole key beats a bare file name wherever it stands in the list: with "ui/icon.png" before
    // "icon", the name "icon" gives the second. Among equal file names the first listed wins.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = 0; i < contents_.assets.size(); ++i) {
        const std::string& n = contents_.assets[i].name;
        if (AssetPath::Key(pass == 0 ? std::string_view(n) : AssetPath::Stem(n)) == key) return Decode(i);
      }
    return nullptr;
  }

  std::shared_ptr<Object> Decode(std::size_t index) {
    // A failed decode is remembered as null too, so it is not tried again.
    if (auto hit = decoded_.find(index); hit != decoded_.end()) return hit->second;
    const BundleFile::Asset& a = contents_.assets[index];
    // An index still in busy_ is being decoded further up the call chain. A sprite "icon.sprite"
    // listed first with the texture "icon" matches itself by file name, arrives here again and
    // gets null instead of recursing without end.
    if (!busy_.insert(index).second) {
      errors_[index] = Status(StatusCode::InvalidArgument, a.name + " names itself among what it is made of");
      return nullptr;
    }
    auto asset = AssetDecoder::Decode(a.kind, a.bytes, std::string(AssetPath::Stem(a.name)),
                                      [this](std::string_view other) { return Find(other); });
    busy_.erase(index);
    // That sprite's outer decode then fails with a plain NotFound; the error noted inside the loop
    // says more, so it is kept.
    if (!errors_.contains(index)) errors_[index] = asset.status();
    return decoded_[index] = asset ? std::move(*asset) : nullptr;
  }

  const BundleFile::Contents& contents_;
  std::map<std::size_t, std::shared_ptr<Object>> decoded_;
  std::map<std::size_t, Status> errors_;
  std::set<std::size_t> busy_;
};

Result<BundleFile::Asset> ReadAsset(const std::filesystem::path& folder, const Source& source, const SourceAsset& a) {
  auto path = SafePath::Join(folder, a.file);
  if (!path) return path.status();
  // A given kind is final: an unknown one is refused even if the extension is known.
  std::optional<AssetKind> kind = a.kind.empty() ? AssetDecoder::KindOfFile(a.file) : AssetDecoder::KindNamed(a.kind);
  if (!kind) return Status(StatusCode::InvalidArgument, "no kind for " + a.file);
  auto bytes = ReadBytes(*path);
  if (!bytes) return bytes.status();
  if (Status s = Check(*kind, *bytes); !s.ok()) return Status(s.code(), a.file + ": " + s.ToString());
  // With the prefix "assets/", the file "UI/Icon.png" becomes "assets/ui/icon.png"; a name given
  // in the manifest keeps its case.
  const std::string name = source.prefix + (a.name.empty() ? AssetPath::Key(a.file) : a.name);
  return BundleFile::Asset{name, *kind, std::move(*bytes)};
}

}  // namespace

Result<BundleFile::Contents> BundleBuilder::ReadFolder(const std::filesystem::path& folder) {
  auto text = ReadBytes(folder / "bundle.json");
  if (!text) return text.status();
  auto source = Json::FromJson<Source>(AsText(*text));
  if (!source) return Status(source.status().code(), "bundle.json: " + source.status().ToString());
  BundleFile::Contents contents{source->bundle, {}, {}, source->scenes};
  for (const SourceAsset& a : source->assets) {
    auto asset = ReadAsset(folder, *source, a);
    if (!asset) return asset.status();
    contents.assets.push_back(std::move(*asset));
  }
  // Made after the last push_back, so a sprite may be listed before its image.
  ContentsLookup lookup(contents);
  for (std::size_t i = 0; i < contents.assets.size(); ++i) {
    const BundleFile::Asset& a = contents.assets[i];
    if (a.kind != AssetKind::Controller && a.kind != AssetKind::OverrideController && a.kind != AssetKind::Sprite)
      continue;
    if (Status s = lookup.Check(i); !s.ok()) return Status(s.code(), a.name + ": " + s.ToString());
  }
  for (const SourceBlueprint& b : source->blueprints) {
    // "Blueprints/X" without a name becomes "blueprints/x.blueprint", while the builder text is
    // stored with its case.
    const std::string name = b.name.empty() ? AssetPath::Key(b.builder) + ".blueprint" : b.name;
    contents.blueprints.push_back({source->prefix + name, b.builder});
  }
  for (const SourceBlueprint& d : source->dataAssets) {
    const std::string name = d.name.empty() ? AssetPath::Key(d.builder) + ".asset" : d.name;
    contents.dataAssets.push_back({source->prefix + name, d.builder});
  }
  return contents;
}

Result<Bytes> BundleBuilder::BuildFromFolder(const std::filesystem::path& folder) {
  auto contents = ReadFolder(folder);
  if (!contents) return contents.status();
  Bytes file = BundleFile::Write(*contents);
  // What the loader would refuse (names that repeat, an empty bundle name) is refused here too.
  if (auto parsed = BundleFile::Parse(file); !parsed) return parsed.status();
  return file;
}

}  // namespace Engine
