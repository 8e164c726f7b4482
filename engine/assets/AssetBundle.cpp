/*
 * Opens bundle files, keeps track of the loaded ones and turns asset names into objects.
 * LoadFromFile only reads the bytes and hands them to LoadFromMemory, which checks, parses and
 * registers the bundle. A load then goes from name to index, and the index range picks one of
 * three loaders: entries are decoded, blueprints are looked up and data assets are built. The
 * caches are keyed by that same index. Unload sets a flag that each of these steps tests, so a
 * bundle still held gives nothing more.
 */
#include "engine/assets/AssetBundle.h"

#include <fstream>
#include <iterator>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/base/Crc32.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// The pointers are weak, so being listed does not keep a bundle alive. Each call first drops the
// dead and unloaded ones, which frees their names. As a call may shrink the list, do not call this
// again while looping over its result.
std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::weak_ptr<AssetBundle>> loaded;
  // A static initialiser runs once, so the hook is added a single time however often the list is
  // asked for.
  static bool hooked = [] {
    AddResetHook([] { loaded.clear(); });
    return true;
  }();
  (void)hooked;
  std::erase_if(loaded, [](const auto& w) {
    auto b = w.lock();
    return !b || b->isUnloaded();
  });
  return loaded;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, Bytes file, BundleManifest manifest, std::size_t payloadOffset)
    : Object(std::move(name)), file_(std::move(file)), manifest_(std::move(manifest)), payloadOffset_(payloadOffset) {}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(Bytes file, std::uint32_t crc) {
  // Computed even when the caller gives 0, because it is stored below to recognise the same file
  // later.
  const std::uint32_t actual = Crc32::Of(file);
  if (crc != 0 && actual != crc)
    return Status(StatusCode::Malformed,
                  "the bundle's CRC " + std::to_string(actual) + " is not the expected " + std::to_string(crc));
  auto parsed = BundleFile::Parse(file);
  if (!parsed) return parsed.status();
  // A copy, because the manifest is moved into the bundle below and the name is still needed for
  // the warnings.
  const std::string name = parsed->manifest.bundle;
  for (const auto& w : Loaded()) {
    auto other = w.lock();
    if (!other || AssetPath::Key(other->name()) != AssetPath::Key(name)) continue;
    // The same file again (a retried download) is the bundle already loaded.
    if (other->crc_ == actual) return other;
    return Status(StatusCode::InvalidArgument, "another bundle named '" + name + "' is already loaded");
  }
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<AssetBundle> bundle(
      new AssetBundle(name, std::move(file), std::move(parsed->manifest), parsed->payloadOffset));
  bundle->crc_ = actual;
  // A scene that is not registered only brings a warning; the bundle is still loaded.
  for (const std::string& scene : bundle->manifest_.scenes)
    if (!SceneManager::IsRegistered(scene))
      Debug::LogWarning("AssetBundle '" + name + "': scene '" + scene + "' is not registered in this build");
  Loaded().push_back(bundle);
  return bundle;
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::uint32_t crc) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Status(StatusCode::NotFound, "cannot open " + file.string());
  Bytes bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return Status(StatusCode::IoError, "cannot read " + file.string());
  return LoadFromMemory(std::move(bytes), crc);
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<std::shared_ptr<AssetBundle>> out;
  for (const auto& w : Loaded())
    if (auto b = w.lock()) out.push_back(std::move(b));
  return out;
}

// The index must be below Count(), as the last range is not checked. With 6 entries, 2 blueprints
// and 2 data assets, index 7 is the second blueprint (7 - 6 = 1) and index 8 the first data asset
// (8 - 6 - 2 = 0).
const std::string& AssetBundle::NameAt(std::size_t index) const {
  const std::size_t n = manifest_.entries.size(), b = manifest_.blueprints.size();
  if (index < n) return manifest_.entries[index].name;
  if (index < n + b) return manifest_.blueprints[index - n].name;
  return manifest_.dataAssets[index - n - b].name;
}

std::size_t AssetBundle::Count() const {
  return manifest_.entries.size() + manifest_.blueprints.size() + manifest_.dataAssets.size();
}

// Two passes, so a full name wins over a stem even when the stem's asset comes earlier. Among
// equal names or stems the first in index order is taken.
int AssetBundle::IndexOf(std::string_view name) const {
  const std::string key = AssetPath::Key(name);
  const std::size_t count = Count();
  for (std::size_t i = 0; i < count; ++i)
    if (AssetPath::Key(NameAt(i)) == key) return static_cast<int>(i);
  for (std::size_t i = 0; i < count; ++i)
    if (AssetPath::Key(AssetPath::Stem(NameAt(i))) == key) return static_cast<int>(i);
  return -1;
}

bool AssetBundle::Contains(std::string_view name) const { return !unloaded_ && IndexOf(name) >= 0; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const BundleEntry& e : manifest_.entries) names.push_back(e.name);
  for (const BundleBlueprint& b : manifest_.blueprints) names.push_back(b.name);
  for (const BundleDataAsset& d : manifest_.dataAssets) names.push_back(d.name);
  return names;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
  return !manifest_.scenes.empty() && Count() == 0;
}

// A load from an unloaded bundle is logged here, while a name that is not found gives an empty
// result without a message.
LoadedAsset AssetBundle::Find(std::string_view name, bool wantSprite) {
  if (unloaded_) {
    Debug::LogError("AssetBundle '" + this->name() + "' is unloaded: cannot load " + std::string(name));
    return {};
  }
  const int i = IndexOf(name);
  if (i < 0) return {};
  const auto index = static_cast<std::size_t>(i);
  return LoadAt(index, wantSprite);
}

LoadedAsset AssetBundle::LoadAt(std::size_t index, bool wantSprite) {
  const std::size_t n = manifest_.entries.size(), b = manifest_.blueprints.size();
  if (index < n) return LoadEntry(index, wantSprite);
  if (index < n + b) return LoadBlueprint(manifest_.blueprints[index - n]);
  return LoadDataAsset(index);
}

// Decodes on the first load and answers from the cache afterwards. Decoding can come back here
// through Find, as when a controller asks for its clips.
LoadedAsset AssetBundle::LoadEntry(std::size_t index, bool wantSprite) {
  if (unloaded_) return {};
  const BundleEntry& e = manifest_.entries[index];
  if (!cache_.contains(index)) {
    // The insert fails when this index is already being decoded further up the call stack. Without
    // this check an entry that leads back to itself would recurse without end.
    if (!decoding_.insert(index).second) {
      Debug::LogError("AssetBundle '" + name() + "': " + e.name + " names itself among what it is made of");
      return {};
    }
    const ByteSpan bytes = ByteSpan(file_).subspan(payloadOffset_ + e.offset, e.size);
    const AssetResolver resolve = [this](std::string_view other) { return Find(other, false).asset; };
    auto asset = AssetDecoder::Decode(e.kind, bytes, std::string(AssetPath::Stem(e.name)), resolve);
    // Cleared before the result is looked at, so an entry that failed can be tried again. It is
    // not cached, so each try decodes and logs anew.
    decoding_.erase(index);
    if (!asset) {
      Debug::LogError("AssetBundle '" + name() + "': " + e.name + ": " + asset.status().ToString());
      return {};
    }
    // Decoding can run other code, and storing now would refill a cache that Unload has emptied.
    if (unloaded_) return {};
    cache_[index] = std::move(*asset);
  }
  const std::shared_ptr<Object>& cached = cache_[index];
  auto texture = std::dynamic_pointer_cast<Texture2D>(cached);
  if (!wantSprite || !texture) return {nullptr, cached};
  // Made once for each texture, so repeated sprite loads give the same object.
  auto& sprite = sprites_[index];
  if (!sprite) sprite = AssetDecoder::WholeSprite(texture);
  return {nullptr, sprite};
}

// Nothing is cached here: the template is asked for on each load and handed out as a plain
// pointer, not a shared one.
LoadedAsset AssetBundle::LoadBlueprint(const BundleBlueprint& blueprint) {
  if (unloaded_) return {};
  GameObject* built = Blueprints::Get(blueprint.builder);
  if (!built)
    Debug::LogError("AssetBundle '" + name() + "': no blueprint builder '" + blueprint.builder + "' is registered for " +
                    blueprint.name);
  return {built, nullptr};
}

LoadedAsset AssetBundle::LoadDataAsset(std::size_t index) {
  if (unloaded_) return {};
  // Entries share this cache, but data asset indices start after the entries and blueprints, so
  // the keys cannot clash.
  if (auto hit = cache_.find(index); hit != cache_.end()) return {nullptr, hit->second};
  const BundleDataAsset& d = manifest_.dataAssets[index - manifest_.entries.size() - manifest_.blueprints.size()];
  std::shared_ptr<DataAsset> built = DataAssetBuilders::Build(d.builder);
  if (!built) {
    Debug::LogError("AssetBundle '" + name() + "': no data-asset builder '" + d.builder + "' is registered for " +
                    d.name);
    return {};
  }
  // The builder may load from this bundle too; it is kept only once it is whole.
  cache_[index] = built;
  return {nullptr, std::move(built)};
}

// The manifest stays, so the names can still be listed although Contains now says false. The
// argument changes nothing, because assets already handed out are kept by their holders.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
  unloaded_ = true;
  file_ = Bytes();
  cache_.clear();
  sprites_.clear();
}

}  // namespace Engine
