/*
 * Writes and parses the bundle format: a 28-byte header, a JSON manifest, then the asset bytes end
 * to end. The header holds the magic, the format version, the manifest size, the payload size and
 * a CRC of all that follows it. Write builds these parts from Contents; Parse checks the header,
 * sizes and CRC before ReadManifest touches the JSON, and then returns the manifest with the
 * position where the payload starts. Entry offsets count from that position, not from the start of
 * the file.
 */
#include "engine/assets/BundleFile.h"

#include <cstring>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/base/Crc32.h"
#include "engine/json/Json.h"

namespace Engine {
namespace {

// Eight single characters with no terminating zero, so sizeof gives exactly the bytes to write and
// compare.
constexpr char kMagic[8] = {'P', 'L', 'M', 'B', 'N', 'D', 'L', '\x1a'};

// Lowest byte first, whatever the machine's own order: 0x1234 in 4 bytes becomes 34 12 00 00.
void Put(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t Get(ByteSpan in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  // Widened before the shift, as the 8-byte field shifts by up to 56 bits. Nothing here checks the
  // range: at + bytes must lie within the input, which Parse ensures by testing the header size
  // first.
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t(in[at + i]) << (8 * i);
  return v;
}

Status Bad(std::string message, std::size_t offset) {
  return Status(StatusCode::Malformed, std::move(message), SourcePosition{offset});
}

// The manifest's wire records.
struct WireEntry {
  std::string name, kind;
  std::uint64_t offset = 0, size = 0;
};
struct WireManifest {
  std::string bundle;
  std::vector<WireEntry> entries;
  std::vector<BundleBlueprint> blueprints;
  std::vector<std::string> scenes;
  std::vector<BundleDataAsset> dataAssets;
};
constexpr auto JsonFields(JsonTag<WireEntry>) {
  return std::tuple{JsonField("name", &WireEntry::name, JsonPresence::Required),
                    JsonField("kind", &WireEntry::kind, JsonPresence::Required),
                    JsonField("offset", &WireEntry::offset, JsonPresence::Required),
                    JsonField("size", &WireEntry::size, JsonPresence::Required)};
}
}  // namespace

constexpr auto JsonFields(JsonTag<BundleBlueprint>) {
  return std::tuple{JsonField("name", &BundleBlueprint::name, JsonPresence::Required),
                    JsonField("builder", &BundleBlueprint::builder, JsonPresence::Required)};
}

constexpr auto JsonFields(JsonTag<BundleDataAsset>) {
  return std::tuple{JsonField("name", &BundleDataAsset::name, JsonPresence::Required),
                    JsonField("builder", &BundleDataAsset::builder, JsonPresence::Required)};
}

namespace {
constexpr auto JsonFields(JsonTag<WireManifest>) {
  // Only the bundle name is required. dataAssets in particular has to stay optional, because Write
  // leaves it out when there are none.
  return std::tuple{JsonField("bundle", &WireManifest::bundle, JsonPresence::Required),
                    JsonField("entries", &WireManifest::entries), JsonField("blueprints", &WireManifest::blueprints),
                    JsonField("scenes", &WireManifest::scenes), JsonField("dataAssets", &WireManifest::dataAssets)};
}

// Names are looked up without case, so they must differ without case.
Status CheckNames(const BundleManifest& m, std::size_t at) {
  if (m.bundle.empty()) return Bad("the manifest names no bundle", at);
  // One set serves entries, blueprints and data assets together, so an entry "Hero" and a
  // blueprint "hero" collide. Scenes stay outside it and only have to be non-empty.
  std::set<std::string> seen;
  auto add = [&](const std::string& name, const char* what) -> Status {
    if (name.empty()) return Bad(std::string("a ") + what + " has no name", at);
    if (!seen.insert(AssetPath::Key(name)).second) return Bad("the name '" + name + "' repeats", at);
    return {};
  };
  for (const BundleEntry& e : m.entries)
    if (Status s = add(e.name, "entry"); !s.ok()) return s;
  for (const BundleBlueprint& b : m.blueprints) {
    if (Status s = add(b.name, "blueprint"); !s.ok()) return s;
    if (b.builder.empty()) return Bad("blueprint '" + b.name + "' names no builder", at);
  }
  for (const BundleDataAsset& d : m.dataAssets) {
    if (Status s = add(d.name, "data asset"); !s.ok()) return s;
    if (d.builder.empty()) return Bad("data asset '" + d.name + "' names no builder", at);
  }
  for (const std::string& scene : m.scenes)
    if (scene.empty()) return Bad("a scene has no name", at);
  return {};
}

Result<BundleManifest> ReadManifest(ByteSpan file, std::size_t size, std::uint64_t payloadSize) {
  // Relies on Parse having checked that the manifest lies within the file.
  const std::string_view text = AsText(file.subspan(BundleFile::kHeaderSize, size));
  auto wire = Json::FromJson<WireManifest>(text);
  if (!wire) {
    const auto& p = wire.status().position();
    // The JSON position counts from the start of the text, so the header is added to give a place
    // in the file: offset 10 in the text is reported as 38.
    return Bad("manifest: " + wire.status().message(), BundleFile::kHeaderSize + (p ? p->offset : 0));
  }
  BundleManifest m{wire->bundle, {}, wire->blueprints, wire->scenes, wire->dataAssets};
  for (const WireEntry& e : wire->entries) {
    auto kind = AssetDecoder::KindNamed(e.kind);
    if (!kind) return Bad("entry '" + e.name + "' is of no known kind '" + e.kind + "'", BundleFile::kHeaderSize);
    // Subtracts rather than adding offset and size, since a huge size could wrap the sum around
    // and pass; the first test keeps the subtraction from wrapping. With a payload of 100, offset
    // 90 and size 20 fail because 20 > 10, while offset 100 and size 0 pass.
    if (e.offset > payloadSize || e.size > payloadSize - e.offset)
      return Status(StatusCode::OutOfRange, "entry '" + e.name + "' lies outside the payload",
                    SourcePosition{BundleFile::kHeaderSize + size});
    m.entries.push_back({e.name, *kind, e.offset, e.size});
  }
  if (Status s = CheckNames(m, BundleFile::kHeaderSize); !s.ok()) return s;
  return m;
}

}  // namespace

Bytes BundleFile::Write(const Contents& contents) {
  JsonValue entries = JsonValue::array();
  std::uint64_t offset = 0;
  for (const Asset& a : contents.assets) {
    // Assets of 5 and 3 bytes get offsets 0 and 5, and offset ends at 8, the payload size put in
    // the header. The loop that appends the bytes must keep this same order.
    entries.push_back({{"name", a.name}, {"kind", AssetDecoder::NameOf(a.kind)}, {"offset", offset}, {"size", a.bytes.size()}});
    offset += a.bytes.size();
  }
  JsonValue blueprints = JsonValue::array();
  for (const BundleBlueprint& b : contents.blueprints) blueprints.push_back({{"name", b.name}, {"builder", b.builder}});
  JsonValue manifest = {{"bundle", contents.bundle}, {"entries", entries}, {"blueprints", blueprints},
                        {"scenes", contents.scenes}};
  // Left out when empty, so a bundle without data assets stays byte for byte what it was.
  if (!contents.dataAssets.empty()) {
    JsonValue dataAssets = JsonValue::array();
    for (const BundleDataAsset& d : contents.dataAssets) dataAssets.push_back({{"name", d.name}, {"builder", d.builder}});
    manifest["dataAssets"] = dataAssets;
  }
  const std::string text = Json::Dump(manifest, JsonFormat::Indented);

  Bytes body(text.begin(), text.end());
  for (const Asset& a : contents.assets) body.insert(body.end(), a.bytes.begin(), a.bytes.end());
  Bytes file(kMagic, kMagic + sizeof kMagic);
  Put(file, kFormatVersion, 4);
  Put(file, text.size(), 4);
  Put(file, offset, 8);
  // Covers the manifest and the payload but not the header, whose fields Parse checks one by one.
  Put(file, Crc32::Of(body), 4);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Result<BundleFile::Parsed> BundleFile::Parse(ByteSpan file) {
  if (file.size() < kHeaderSize) return Bad("the header is cut short", file.size());
  if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return Bad("not a bundle file", 0);
  const auto version = Get(file, 8, 4);
  // Tested before the remaining fields, as their layout holds for this version alone. It has its
  // own status code, so another format version can be told from a damaged file.
  if (version != kFormatVersion)
    return Status(StatusCode::WrongKind, "format version " + std::to_string(version) + " is not " + std::to_string(kFormatVersion),
                  SourcePosition{8});
  const std::uint64_t manifestSize = Get(file, 12, 4);
  const std::uint64_t payloadSize = Get(file, 16, 8);
  const std::uint64_t body = file.size() - kHeaderSize;
  // Compared by subtraction so that an enormous payload size cannot wrap: with 50 bytes after the
  // header and a manifest of 40, a payload of 20 fails because 20 > 10. Once this passes, the sum
  // on the next line cannot overflow.
  if (manifestSize > body || payloadSize > body - manifestSize) return Bad("the file is cut short", file.size());
  if (manifestSize + payloadSize != body) return Bad("bytes follow the payload", kHeaderSize + manifestSize + payloadSize);
  // The CRC field sits at 24, after 8 bytes of magic, two 4-byte fields and the 8-byte payload
  // size.
  if (Crc32::Of(file.subspan(kHeaderSize)) != Get(file, 24, 4)) return Bad("the content checksum does not match", 24);
  auto manifest = ReadManifest(file, static_cast<std::size_t>(manifestSize), payloadSize);
  if (!manifest) return manifest.status();
  // With a manifest of 200 bytes the payload starts at 228, so an entry with offset 5 begins at
  // byte 233 of the file.
  return Parsed{std::move(*manifest), kHeaderSize + static_cast<std::size_t>(manifestSize)};
}

}  // namespace Engine
