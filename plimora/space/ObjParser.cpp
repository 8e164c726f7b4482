#include "plimora/space/ObjParser.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "plimora/space/ObjFastPath.h"

namespace ZARARezaz {
namespace {

using RawCorner = ObjRawCorner;

// Reserves room for a share of the text and asks for huge pages there: a large model's tables would
// otherwise take a page fault every 4 KB as they fill.
template <class T>
void Reserve(std::vector<T>& list, std::size_t count) {
  list.reserve(count);
  constexpr std::uintptr_t kHuge = std::uintptr_t(1) << 21;
  const auto begin = (reinterpret_cast<std::uintptr_t>(list.data()) + kHuge - 1) & ~(kHuge - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(list.data() + list.capacity())) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

class Reader {
 public:
  Reader(std::string_view text, ObjParseOptions options) : text_(text), options_(options) {
    // Rough shares of a typical file; reserving only what the file could need at most would waste
    // more than the rare regrowth costs.
    const std::size_t n = text.size();
    Reserve(doc_.positions, n / 48);
    Reserve(head_, n / 48);
    Reserve(doc_.normals, n / 96);
    Reserve(doc_.uvs, n / 96);
    Reserve(doc_.corners, n / 48);
    Reserve(links_, n / 48);
    Reserve(doc_.triangles, n / 12);
    object_ = ObjectId(options.splitByMaterial ? "" : "default");
  }

  Engine::Result<ObjDocument> Run() {
    ObjLineReader lines(text_, true);
    const char* const base = text_.data();
    // The fast path reads only lines that a line feed follows somewhere, which stops its scans.
    const std::size_t lastFeed = text_.rfind('\n');
    const char* const fastEnd = lastFeed == std::string_view::npos ? base : base + lastFeed;
    for (ObjStatement s;;) {
      const char* line = base + lines.position();
      int count = 0;
      for (const char* next; line < fastEnd && (next = FastLine(line)) != nullptr; ++count) line = next;
      if (count > 0) lines.SkipLines(static_cast<std::size_t>(line - base), count);
      if (!lines.Next(s)) break;
      if (Engine::Status status = Statement(s); !status.ok()) return status;
    }
    if (doc_.objectList.empty()) ListObject(ObjectId("default"));
    return std::move(doc_);
  }

 private:
  // The plain lines that make up nearly all of a file; null for any other line.
  const char* FastLine(const char* p) {
    if (p[0] != 'v' && p[0] != 'f') return nullptr;
    float v[3];
    int count = 0;
    if (p[0] == 'f') {
      if (p[1] != ' ') return nullptr;
      const char* next = ObjFastPath::Corners(p + 2, raw_);
      for (const RawCorner& c : raw_)
        if (!HasPosition(c)) return nullptr;  // the general reader reports it
      if (next) AddFace();
      return next;
    }
    if (p[1] == ' ') {
      const char* next = ObjFastPath::Numbers(p + 2, v, count);
      if (next) AddPosition(count == 3 ? Engine::Vector3(-v[0], v[1], v[2]) : Engine::Vector3(v[0], v[1], 0));
      return next;
    }
    if ((p[1] != 'n' && p[1] != 't') || p[2] != ' ') return nullptr;
    const char* next = ObjFastPath::Numbers(p + 3, v, count);
    if (!next) return nullptr;
    if (p[1] == 'n') {
      doc_.normals.emplace_back(v[0], v[1], count == 3 ? v[2] : 0.0f);
    } else {
      doc_.uvs.emplace_back(count == 3 ? -v[0] : v[0], v[1]);
    }
    return next;
  }

  Engine::Status Statement(const ObjStatement& s) {
    const std::string_view k = s.keyword();
    if (k == "v") return Position(s);
    if (k == "vt") return Uv(s);
    if (k == "f") return Face(s);
    if (k == "vn") return Normal(s);
    if (k == "g" || k == "o") {
      if (!options_.splitByMaterial) ListObject(object_ = ObjectId(s.data));
    } else if (k == "usemtl") {
      material_ = MaterialId(s.data);
      if (options_.splitByMaterial) ListObject(object_ = ObjectId(s.data));
    } else if (k == "mtllib") {
      doc_.materialLibraries.emplace_back(s.data);
    }
    return {};
  }

  Engine::Status Position(const ObjStatement& s) {
    Engine::Result<Engine::Vector3> v = ObjParser::ParseVector(s);
    if (!v) return v.status();
    AddPosition(*v);
    return {};
  }

  void AddPosition(Engine::Vector3 v) {
    doc_.positions.push_back(v);
    head_.push_back(-1);
  }

  bool HasPosition(const RawCorner& c) const {
    return c.position >= 0 && c.position < static_cast<int>(doc_.positions.size());
  }

  Engine::Status Normal(const ObjStatement& s) {
    Engine::Result<Engine::Vector3> n = ObjParser::ParseNorm(s);
    if (!n) return n.status();
    doc_.normals.push_back(*n);
    return {};
  }

  Engine::Status Uv(const ObjStatement& s) {
    if (s.cmps.size() < 3) return s.TooFew(3);
    if (s.cmps[1] == "nan" || s.cmps[2] == "nan") {
      doc_.uvs.emplace_back(0.0f, 0.0f);
      return {};
    }
    Engine::Result<Engine::Vector3> v = ObjParser::ParseVector(s);
    if (!v) return v.status();
    doc_.uvs.emplace_back(v->x, v->y);
    return {};
  }

  Engine::Status Face(const ObjStatement& s) {
    raw_.clear();
    const std::size_t n = s.cmps.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
      // In the order the corners are taken, so the first fault found is the one reported.
      const std::size_t k = options_.reverseCorners ? n - 1 - i : i;
      const std::string_view text = s.cmps[k + 1];
      RawCorner raw;
      if (Engine::Status status = ObjParser::ParseCorner(s, text, raw); !status.ok()) return status;
      if (!HasPosition(raw))
        return s.Fail(text, "position " + std::to_string(raw.position + 1LL) + " is not among the " +
                                std::to_string(doc_.positions.size()) + " read so far");
      raw_.push_back(raw);
    }
    if (options_.reverseCorners) std::reverse(raw_.begin(), raw_.end());
    AddFace();
    return {};
  }

  // raw_ holds the face's corners in file order, every position checked.
  void AddFace() {
    const std::size_t n = raw_.size();
    if (n != 3 && n != 4) {
      // No triangle, but the corners still take their places in the table.
      for (std::size_t i = 0; i < n; ++i) CornerOf(raw_[options_.reverseCorners ? n - 1 - i : i]);
      return;
    }
    int face[4];
    for (std::size_t i = 0; i < n; ++i) face[i] = CornerOf(raw_[options_.reverseCorners ? n - 1 - i : i]);
    if (doc_.runs.empty() || doc_.runs.back().object != object_ || doc_.runs.back().material != material_)
      doc_.runs.push_back({object_, material_, doc_.triangleCount()});
    auto& t = doc_.triangles;
    t.push_back(face[0]);
    t.push_back(face[1]);
    t.push_back(face[2]);
    if (n == 4) {
      t.push_back(face[2]);
      t.push_back(face[3]);
      t.push_back(face[0]);
    }
  }

  // Corners of one position are chained from head_[position]; a chain is nearly always one long.
  int CornerOf(const RawCorner& raw) {
    for (int c = head_[raw.position]; c != -1; c = links_[c].next)
      if (links_[c].normal == raw.normal && links_[c].uv == raw.uv) return c;
    const int c = static_cast<int>(doc_.corners.size());
    const bool hasNormal = raw.normal >= 0 && raw.normal < static_cast<int>(doc_.normals.size());
    const bool hasUv = raw.uv >= 0 && raw.uv < static_cast<int>(doc_.uvs.size());
    doc_.fileNormals = doc_.fileNormals || hasNormal;
    doc_.corners.push_back({raw.position, hasNormal ? raw.normal : -1, hasUv ? raw.uv : -1});
    links_.push_back({raw.normal, raw.uv, head_[raw.position]});
    head_[raw.position] = c;
    return c;
  }

  static int Id(std::string_view name, std::unordered_map<std::string, int>& ids, std::vector<std::string>& names) {
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(names.size()));
    if (added) names.emplace_back(name);
    return it->second;
  }
  int ObjectId(std::string_view name) { return Id(name, objectIds_, doc_.objectNames); }

  int MaterialId(std::string_view name) {
    const int id = Id(name, materialIds_, doc_.materialNames);
    if (id == static_cast<int>(materialListed_.size())) {
      materialListed_.push_back(true);
      doc_.materialList.push_back(id);
    }
    return id;
  }

  void ListObject(int id) {
    if (id >= static_cast<int>(objectListed_.size())) objectListed_.resize(static_cast<std::size_t>(id) + 1);
    if (objectListed_[id]) return;
    objectListed_[id] = true;
    doc_.objectList.push_back(id);
  }

  std::string_view text_;
  ObjParseOptions options_;
  ObjDocument doc_;
  // The key of each corner as written, and the next corner of the same position.
  struct Link {
    int normal, uv, next;
  };
  std::vector<int> head_;
  std::vector<Link> links_;
  std::vector<RawCorner> raw_;
  std::unordered_map<std::string, int> objectIds_, materialIds_;
  std::vector<bool> objectListed_, materialListed_;
  int object_ = 0;
  int material_ = -1;
};

}  // namespace

Engine::Result<ObjDocument> ObjParser::Parse(std::string_view text, ObjParseOptions options) {
  return Reader(text, options).Run();
}

}  // namespace ZARARezaz
