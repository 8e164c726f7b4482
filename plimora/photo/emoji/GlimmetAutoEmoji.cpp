/*
 * Turns a memo text, an optional entity block and an emotion number into an animation, its objects
 * and a background. Mapping gathers verbs and nouns from the block, adds those the fixed words
 * imply, then runs one of two rule sets, depending on whether the message has a brace. The rules
 * write into one shared Result, and the background comes last because they may change the emotion.
 * The order of random draws is part of the behaviour: an added or moved draw shifts the choices
 * after it.
 */
#include "plimora/photo/emoji/GlimmetAutoEmoji.h"

#include <charconv>

#include "plimora/photo/emoji/MappingTable.h"

namespace Plimora {
namespace {

using Entities = GlimmetEntities;

bool HasAny(std::string_view text, std::initializer_list<std::string_view> signs) {
  for (std::string_view sign : signs)
    if (text.find(sign) != std::string_view::npos) return true;
  return false;
}

bool HasSideLetter(std::string_view placement) { return HasAny(placement, {"L", "R"}); }

// The whole text must be a number that fits an int: "1" passes, while "", "1a" and "-1" fail.
bool ParseAssetNumber(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

// Links a word as typed in the text to the tag and noun that the tables use; withAnimations sends
// it to NOUN_YES instead of NOUN_NO.
struct FixedWord {
  std::string_view word, tag, noun;
  bool withAnimations;
};
constexpr FixedWord kAutoFixedWords[] = {
    {"밥", "NE-AVATAR_NOUN_YES_FOOD", "공기밥", true},
    {"돈", "NE-AVATAR_NOUN_NO_MONEY", "돈다발", false},
    {"꽃", "NE-AVATAR_NOUN_YES_NATURE", "꽃다발", true},
};

}  // namespace

// The signs are separate letters, so a full syllable such as 하 does not count as ㅎ. The order of
// the tests decides mixed texts.
int GlimmetAutoEmoji::Cue(std::string_view text) {
  if (HasAny(text, {"ㅜ", "ㅠ"})) return Entities::kSad;
  if (HasAny(text, {"ㅋ", "ㅎ"})) return Entities::kHappy;
  if (HasAny(text, {"!", "?"})) return Entities::kSurprise;
  return -1;
}

// Guards the unchecked lookups made later: nouns enter NOUN_YES only after this check. It also
// ensures at least one animation to draw from and an asset entry for each animation position.
bool GlimmetAutoEmoji::NounKnown(std::string_view noun) const {
  const auto* anims = MappingTable::Find(MT.objAnim, noun);
  const auto* assets = MappingTable::Find(MT.animAsset, noun);
  if (!anims || !assets || anims->empty() || assets->size() < anims->size()) return false;
  if (!MappingTable::Find(MT.assetPosition, noun)) return false;
  for (const std::string& name : *anims)
    if (!MappingTable::Find(MT.intAnimCat, name)) return false;
  return true;
}

void GlimmetAutoEmoji::ReadEntities(std::string_view message, GlimmetEntities& entities) const {
  std::string_view block = message.substr(message.find('{') + 1);
  // Without a closing brace the block runs to the end of the message, so a lone "{" gives an empty
  // block.
  block = block.substr(0, block.find('}'));
  for (const std::string& entity : MappingTable::Split(block, ',')) {
    const std::size_t colon = entity.find(':');
    if (colon == std::string::npos) continue;
    const std::string tag = entity.substr(0, colon);
    // Words joined by ^ share one tag, and each becomes an entry of its own.
    const std::vector<std::string> words = MappingTable::Split(std::string_view(entity).substr(colon + 1), '^');
    for (const std::string& word : words) {
      if (tag.find("NOUN_NO") != std::string::npos) entities.NOUN_NO.emplace_back(tag, word);
      if (tag.find("VERB") != std::string::npos) entities.VERB.emplace_back(tag, word);
      if (tag.find("NOUN_YES") != std::string::npos && NounKnown(word))
        entities.NOUN_YES.push_back({tag, {word, *MappingTable::Find(MT.objAnim, word)}});
    }
  }
}

void GlimmetAutoEmoji::ApplyFixedWords(std::string_view text, GlimmetEntities& entities) const {
  // Only whole words between spaces match: "밥 먹자" gives 공기밥, "밥을 먹자" gives nothing.
  for (const std::string& word : MappingTable::Split(text, ' ')) {
    for (const FixedWord& fixed : kAutoFixedWords) {
      if (word != fixed.word) continue;
      if (!fixed.withAnimations) {
        entities.NOUN_NO.emplace_back(fixed.tag, fixed.noun);
      } else if (NounKnown(fixed.noun)) {
        entities.NOUN_YES.push_back({std::string(fixed.tag), {std::string(fixed.noun), *MappingTable::Find(MT.objAnim, fixed.noun)}});
      }
    }
  }
}

// Goes from animation position a to an asset number k, and from k to the placement. A missing
// entry or a k outside the placements gives no items.
std::vector<GlimmetAnimationitemData> GlimmetAutoEmoji::IntObjItems(const GlimmetEntities::NounEntry& entry,
                                                                    std::size_t a) const {
  const std::string& noun = entry.second.first;
  const auto* assets = MappingTable::Find(MT.animAsset, noun);
  const auto* positions = MappingTable::Find(MT.assetPosition, noun);
  int k = 0;
  if (!assets || !positions || a >= assets->size() || !ParseAssetNumber((*assets)[a], k) ||
      static_cast<std::size_t>(k) >= positions->size())
    return {};
  const std::string& p = (*positions)[static_cast<std::size_t>(k)];
  const std::string base = Entities::TagPart(entry.first) + "/" + noun + std::to_string(k);
  // A placement without L or R stays whole, even if it contains a separator.
  if (!HasSideLetter(p)) return {{base, p, true}};
  std::vector<std::string> parts;
  if (p.find('-') != std::string::npos) {
    // A dash means both sides: "Hand_L+-Hand_R+" yields two items. A slash means one of them, by
    // draw.
    parts = MappingTable::Split(p, '-');
  } else if (p.find('/') != std::string::npos) {
    const std::vector<std::string> either = MappingTable::Split(p, '/');
    // The modulo keeps the index valid if the split yields a single part.
    parts.push_back(either[static_cast<std::size_t>(random_.Range(0, 2)) % either.size()]);
  } else {
    parts.push_back(p);
  }
  std::vector<GlimmetAnimationitemData> items;
  for (const std::string& q : parts) items.push_back({base + "-" + Entities::Side(q), q, true});
  return items;
}

void GlimmetAutoEmoji::AddIntObj(const GlimmetEntities::NounEntry& entry, std::size_t a, Result& r) const {
  for (GlimmetAnimationitemData& item : IntObjItems(entry, a)) r.animation.items->push_back(std::move(item));
}

void GlimmetAutoEmoji::AddNonIntObj(const GlimmetEntities::TagWord& entry, Result& r) const {
  r.animation.items->push_back({Entities::TagPart(entry.first) + "/" + entry.second, "", false});
}

// Reads r.emotionIndex, so the emotion must be settled before the call. The draw's upper bound is
// exclusive: numbers run from 1 to 5, as in "Sad_03".
void GlimmetAutoEmoji::SetEmotionAnimation(Result& r) const {
  r.animation.animationID = std::string(Entities::emotion[static_cast<std::size_t>(r.emotionIndex)]) + "_0" +
                            std::to_string(random_.Range(1, 6));
}

// Needs a position inside the noun's animations; NounKnown has already ensured that the category
// lookup finds an entry.
void GlimmetAutoEmoji::SetNounAnimation(const GlimmetEntities::NounEntry& entry, std::size_t a, Result& r) const {
  const std::string& name = entry.second.second[a];
  r.animation.animationID = *MappingTable::Find(MT.intAnimCat, name) + "/" + name;
}

void GlimmetAutoEmoji::NoNounChoice(std::string_view text, Result& r) const {
  if (!r.entities.NOUN_NO.empty()) AddNonIntObj(Pick(r.entities.NOUN_NO), r);
  if (r.emotionIndex != Entities::kIdle) {
    // A given emotion yields only to crying: Angry with ㅋㅋ stays Angry, with ㅜㅜ it becomes Sad.
    if (HasAny(text, {"ㅜ", "ㅠ"})) r.emotionIndex = Entities::kSad;
    SetEmotionAnimation(r);
  } else if (const int cue = Cue(text); cue >= 0) {
    r.emotionIndex = cue;
    SetEmotionAnimation(r);
  } else {
    r.animation.animationID = "Idle";
  }
}

// A noun decides the animation whatever the emotion, which then affects only the background. The
// same position a picks both object and animation, so the two belong together.
void GlimmetAutoEmoji::RulesWithoutEntities(std::string_view text, Result& r) const {
  if (r.entities.NOUN_YES.empty()) {
    NoNounChoice(text, r);
    return;
  }
  const GlimmetEntities::NounEntry& noun = Pick(r.entities.NOUN_YES);
  const auto a = static_cast<std::size_t>(random_.Range(0, static_cast<int>(noun.second.second.size())));
  AddIntObj(noun, a, r);
  SetNounAnimation(noun, a, r);
}

void GlimmetAutoEmoji::RulesWithEntities(std::string_view text, Result& r) const {
  const bool hasVerb = !r.entities.VERB.empty(), hasNoun = !r.entities.NOUN_YES.empty();
  // Called after the animation is chosen, so the cue changes the reported emotion and the
  // background but not the animation.
  const auto cueOnIdle = [&] {
    if (const int cue = Cue(text); r.emotionIndex == Entities::kIdle && cue >= 0) r.emotionIndex = cue;
  };
  if (hasVerb && !hasNoun) {
    const GlimmetEntities::TagWord& v = Pick(r.entities.VERB);
    r.animation.animationID = Entities::TagPart(v.first) + "/" + v.second;
    if (!r.entities.NOUN_NO.empty()) AddNonIntObj(Pick(r.entities.NOUN_NO), r);
    cueOnIdle();
  } else if (hasVerb) {
    const GlimmetEntities::NounEntry& n = Pick(r.entities.NOUN_YES);
    const std::vector<std::string>& anims = n.second.second;
    bool lastMatched = false;
    for (const GlimmetEntities::TagWord& verb : r.entities.VERB) {
      lastMatched = false;
      for (std::size_t a = 0; a < anims.size() && !lastMatched; ++a) {
        if (anims[a] != verb.second) continue;
        r.animation.animationID = Entities::TagPart(verb.first) + "/" + verb.second;
        AddIntObj(n, a, r);
        lastMatched = true;
      }
    }
    if (!lastMatched) {
      const GlimmetEntities::TagWord& v = Pick(r.entities.VERB);
      r.animation.animationID = Entities::TagPart(v.first) + "/" + v.second;
      // The object comes from a random animation of the noun here, since the verb supplies the
      // animation.
      AddIntObj(n, static_cast<std::size_t>(random_.Range(0, static_cast<int>(anims.size()))), r);
    }
    cueOnIdle();
  } else if (!hasNoun) {
    NoNounChoice(text, r);
  } else {
    const GlimmetEntities::NounEntry& n = Pick(r.entities.NOUN_YES);
    const auto a = static_cast<std::size_t>(random_.Range(0, static_cast<int>(n.second.second.size())));
    AddIntObj(n, a, r);
    // An emotion other than Idle replaces the noun's animation but keeps its object: happy rice
    // can give "Happy_04" with the bowl in hand. Here any cue overrides the emotion, not only
    // crying.
    if (r.emotionIndex != Entities::kIdle) {
      if (const int cue = Cue(text); cue >= 0) r.emotionIndex = cue;
      SetEmotionAnimation(r);
    } else {
      SetNounAnimation(n, a, r);
      cueOnIdle();
    }
  }
}

GlimmetAutoEmoji::Result GlimmetAutoEmoji::Mapping(std::string_view message, std::string_view text,
                                                   int emotionIndex) const {
  Result r;
  // An emotion outside the table, such as 9 or -1, becomes Idle, so the later array lookups stay
  // in range.
  r.emotionIndex = emotionIndex >= 0 && emotionIndex < static_cast<int>(Entities::emotion.size()) ? emotionIndex
                                                                                                  : Entities::kIdle;
  const bool withEntities = message.find('{') != std::string_view::npos;
  if (withEntities) ReadEntities(message, r.entities);
  // Runs after ReadEntities, so fixed words are appended behind the message's entities.
  ApplyFixedWords(text, r.entities);
  if (withEntities) {
    RulesWithEntities(text, r);
  } else {
    RulesWithoutEntities(text, r);
  }
  // Uses the emotion as the rules left it; the draw gives "_01" or "_02".
  r.backgroundID = std::string(Entities::emotion[static_cast<std::size_t>(r.emotionIndex)]) + "_0" +
                   std::to_string(random_.Range(1, 3));
  return r;
}

}  // namespace Plimora
