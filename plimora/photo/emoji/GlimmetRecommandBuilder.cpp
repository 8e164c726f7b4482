/*
 * Turns the words and emotion found in a text into candidate animations and objects, then draws
 * five records whose pair of animation and first object differs from the automatic one. Collect
 * gathers the candidates and sizes the first pass; Build draws pairs from them, and Finish writes
 * each accepted pair into a working record. Both passes share one set of used pairs, seeded with
 * the automatic choice. Whatever the first pass leaves open is filled with emotion animations.
 */
#include "plimora/photo/emoji/GlimmetRecommandBuilder.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "plimora/photo/emoji/MappingTable.h"

namespace Plimora {
namespace {

using Entities = GlimmetEntities;
using Pair = std::pair<std::string, std::string>;

// Draws per alternative before a pass gives up on finding a new pair.
constexpr int kRecommandMaxDraws = 64;

// Keeps first-seen order. Draws pick by position, so the order of the candidates decides what a
// fixed seed yields.
void AddNew(std::vector<std::string>& list, std::string value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::move(value));
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool NamesSides(const std::string& placement) {
  return placement.find('L') != std::string::npos || placement.find('R') != std::string::npos;
}

// Missing animation data, a missing item list and an empty list all give an empty string, the same
// value the used pairs hold when no object is drawn.
std::string FirstItemID(const GlimmetData& data) {
  if (!data.animationData || !data.animationData->items || data.animationData->items->empty()) return {};
  return data.animationData->items->front().animationItemID;
}

// The candidates carry words of the user's text: debug builds only.
void LogRecommandList(const std::vector<std::string>& list) {
  Engine::Debug::Trace("*" + std::to_string(list.size()));
  for (const std::string& entry : list) Engine::Debug::Trace(entry);
}

}  // namespace

// Music, text and items after the first do not count.
bool GlimmetRecommandBuilder::SameChoice(const GlimmetData& a, const GlimmetData& b) {
  const auto animation = [](const GlimmetData& d) { return d.animationData ? d.animationData->animationID : ""; };
  return animation(a) == animation(b) && FirstItemID(a) == FirstItemID(b) && a.backGroundID == b.backGroundID;
}

// Here s is a decimal position in the noun's placement list. An unknown noun, text that is not
// wholly a number, or a position past the end returns a candidate with an empty key, which Collect
// drops.
GlimmetRecommandBuilder::ObjectCandidate GlimmetRecommandBuilder::NounObject(const std::string& tagPart,
                                                                            const std::string& noun,
                                                                            const std::string& s) const {
  ObjectCandidate o{tagPart + "/" + noun + "/" + s, {}, {}};
  const auto* positions = MappingTable::Find(MT.assetPosition, noun);
  std::size_t at = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), at);
  if (!positions || error != std::errc() || end != s.data() + s.size() || at >= positions->size()) return o;
  const std::string& p = (*positions)[at];
  const std::string base = tagPart + "/" + noun + s;
  // Hand_L-Hand_R at position 1 gives two items, ending in 1-L and 1-R, and the key ends in 1-L.
  // The key must stay equal to the first item's ID, because Build seeds its used pairs with the
  // first item ID of the automatic record.
  if (NamesSides(p)) {
    const std::vector<std::string> parts =
        p.find('-') != std::string::npos ? MappingTable::Split(p, '-') : std::vector<std::string>{p};
    o.key = base + "-" + Entities::Side(parts.front());
    for (const std::string& q : parts) o.items.push_back({base + "-" + Entities::Side(q), q, true});
  } else {
    o.key = base;
    o.items.push_back({base, "", true});
  }
  return o;
}

GlimmetRecommandBuilder::Candidates GlimmetRecommandBuilder::Collect(const GlimmetEntities& entities,
                                                                     int emotionIndex) const {
  Candidates c;
  for (const auto& [tag, word] : entities.VERB) {
    const std::string tagPart = Entities::TagPart(tag);
    AddNew(c.A, tagPart + "/" + word);
    if (const auto* related = MappingTable::Find(MT.recVerb, tagPart))
      for (const std::string& id : *related)
        if (id != word && !id.empty()) AddNew(c.A, id);
  }
  for (const auto& [tag, noun] : entities.NOUN_YES)
    if (const auto* anims = MappingTable::Find(MT.objAnim, noun.first))
      for (const std::string& x : *anims)
        if (const auto* category = MappingTable::Find(MT.intAnimCat, x)) AddNew(c.A, *category + "/" + x);
  // Index 0 and indexes outside the table add no emotion candidates; a valid one adds five, such
  // as Happy_01 to Happy_05.
  if (emotionIndex > 0 && emotionIndex < static_cast<int>(Entities::emotion.size()))
    for (int i = 1; i <= 5; ++i)
      c.E.push_back(std::string(Entities::emotion[static_cast<std::size_t>(emotionIndex)]) + "_0" + std::to_string(i));
  std::vector<std::string> seen;
  const auto addObject = [&](ObjectCandidate o) {
    if (o.key.empty() || Contains(seen, o.name)) return;
    seen.push_back(o.name);
    c.O.push_back(std::move(o));
  };
  for (const auto& [tag, noun] : entities.NOUN_YES)
    if (const auto* assets = MappingTable::Find(MT.obj, noun.first))
      for (const std::string& s : *assets) addObject(NounObject(Entities::TagPart(tag), noun.first, s));
  // These nouns need no placement lookup: name, key and item ID are the same string, and the
  // placement stays empty.
  for (const auto& [tag, word] : entities.NOUN_NO) {
    const std::string name = Entities::TagPart(tag) + "/" + word;
    addObject({name, name, {{name, "", false}}});
  }
  const int aCount = static_cast<int>(c.A.size() + c.E.size()), oCount = static_cast<int>(c.O.size());
  // One combination is held back for the automatic emoji. Five animations and no object give 5 * 1
  // - 1 = 4; ten animations and three objects give 29, clamped to 5; no candidates at all give -1,
  // clamped to 0.
  const int combinations = aCount != 0 ? aCount * std::max(oCount, 1) : oCount;
  c.K = std::clamp(combinations - 1, 0, kCells);
  return c;
}

// Needs w.animationData to be set, which Build ensures. Fields not written here, such as the memo,
// keep the automatic record's values.
void GlimmetRecommandBuilder::Finish(GlimmetData& w, const std::string& animation, const ObjectCandidate* object,
                                     int emotionIndex) const {
  GlimmetAnimationData& data = *w.animationData;
  data.animationID = animation;
  // The same record is reused for each cell, so the list starts afresh; otherwise a cell without
  // an object would keep the previous cell's items.
  data.items.emplace();
  if (object) *data.items = object->items;
  const int shown = emotionIndex >= 0 && emotionIndex < static_cast<int>(Entities::emotion.size()) ? emotionIndex : 0;
  // The upper bound is exclusive, so the suffix is _01 or _02. The background is drawn before the
  // music; swapping them would change seeded results.
  w.backGroundID = std::string(Entities::emotion[static_cast<std::size_t>(shown)]) + "_0" +
                   std::to_string(random_.Range(1, 3));
  // Happy_03 gets music starting with Happy, while an animation with a category, such as Food/eat,
  // gets Idle music.
  const std::string stem = animation.find('/') != std::string::npos ? "Idle" : animation.substr(0, animation.find('_'));
  w.musicID = stem + "_0" + std::to_string(random_.Range(1, 3));
}

std::vector<GlimmetData> GlimmetRecommandBuilder::Build(const GlimmetData& automatic,
                                                        const GlimmetEntities& entities, int emotionIndex) const {
  const Candidates c = Collect(entities, emotionIndex);
  LogRecommandList(c.A);
  LogRecommandList(c.E);
  std::vector<std::string> names;
  for (const ObjectCandidate& o : c.O) names.push_back(o.name);
  LogRecommandList(names);
  Engine::Debug::Log("rec num: " + std::to_string(c.K));

  GlimmetData w = automatic;
  if (!w.animationData) w.animationData = GlimmetAnimationData{"Idle", std::nullopt};
  // The automatic pair counts as used from the start, so neither pass can offer it again.
  std::set<Pair> used{{w.animationData->animationID, FirstItemID(w)}};
  // Counts the used pairs whose animation is in A, the automatic one included.
  std::size_t u = Contains(c.A, w.animationData->animationID) ? 1 : 0;
  // The list must not be empty: the range would give position 0 of nothing. Both callers check
  // first.
  const auto any = [&](const auto& list) { return &list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(list.size())))]; };
  const auto drawObject = [&]() -> const ObjectCandidate* { return c.O.empty() ? nullptr : any(c.O); };

  std::vector<GlimmetData> cells;
  for (int n = 0; n < c.K; ++n) {
    // Number of pairs A can form. Once u reaches it, draws move to the emotion animations; with A
    // empty both are 0 and they are used at once.
    const std::size_t spent = c.O.empty() ? c.A.size() : c.O.size() * c.A.size();
    bool found = false;
    for (int draw = 0; draw < kRecommandMaxDraws && !found; ++draw) {
      const ObjectCandidate* o = drawObject();
      const std::vector<std::string>& from = u == spent ? c.E : c.A;
      const std::string a = from.empty() ? std::string() : *any(from);
      if (!used.insert({a, o ? o->key : ""}).second) continue;
      found = true;
      if (Contains(c.A, a)) ++u;
      Finish(w, a, o, emotionIndex);
      cells.push_back(w);
    }
    // Giving up here loses no cell, as the fill pass below completes the list.
    if (!found) break;
  }
  const auto emotionAnimation = [](int e, int v) {
    return std::string(Entities::emotion[static_cast<std::size_t>(e)]) + "_0" + std::to_string(v);
  };
  // Each round adds exactly one cell. The animation may show any of emotions 1 to 5, while Finish
  // still takes the background from emotionIndex.
  while (static_cast<int>(cells.size()) < kCells) {
    bool found = false;
    for (int draw = 0; draw < kRecommandMaxDraws && !found; ++draw) {
      const ObjectCandidate* o = drawObject();
      const std::string a = emotionAnimation(random_.Range(1, 6), random_.Range(1, 6));
      if (!used.insert({a, o ? o->key : ""}).second) continue;
      found = true;
      Finish(w, a, o, emotionIndex);
    }
    // Unlucky draws: the first pair still free, in order (25 emotion animations always leave one).
    for (int e = 1; e <= 5 && !found; ++e)
      for (int v = 1; v <= 5 && !found; ++v)
        if (used.insert({emotionAnimation(e, v), c.O.empty() ? "" : c.O.front().key}).second) {
          found = true;
          Finish(w, emotionAnimation(e, v), c.O.empty() ? nullptr : &c.O.front(), emotionIndex);
        }
    cells.push_back(w);
  }
  return cells;
}

}  // namespace Plimora
