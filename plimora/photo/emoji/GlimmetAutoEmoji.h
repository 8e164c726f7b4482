// GlimmetAutoEmoji: builds the automatic custom emoji of a memo text from the dialog service's entity
// message, the text's emotion and the mapping tables: it fills the entity groups, picks the avatar
// animation and the objects that go with it, and the background. Entities the tables do not know are
// skipped. Holds references to its caller's table and draws; main thread only.
//
//   Plimora::GlimmetAutoEmoji rules(table, random);
//   Plimora::GlimmetAutoEmoji::Result r = rules.Mapping("{NE-AVATAR_VERB_EAT:eat}", "밥 먹자", emotionIndex);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetEntities.h"
#include "plimora/photo/emoji/GlimmetRandom.h"

namespace Plimora {

class MappingTable;

class GlimmetAutoEmoji {
 public:
  struct Result {
    GlimmetEntities entities;
    GlimmetAnimationData animation{"Idle", std::vector<GlimmetAnimationitemData>{}};
    int emotionIndex = GlimmetEntities::kIdle;
    std::string backgroundID;
  };

  GlimmetAutoEmoji(const MappingTable& table, const GlimmetRandom& random) : MT(table), random_(random) {}

  // message: the entity message ("{" when the service gave none); text: the memo text.
  Result Mapping(std::string_view message, std::string_view text, int emotionIndex) const;

  // The emotion the text's signs point to (ㅜ/ㅠ Sad, then ㅋ/ㅎ Happy, then !/? Surprise), or -1.
  static int Cue(std::string_view text);
  // Whether a noun is in all the tables its animations and objects are read from.
  bool NounKnown(std::string_view noun) const;
  // The items of a noun's animation at position a: its asset worn where the tables say.
  std::vector<GlimmetAnimationitemData> IntObjItems(const GlimmetEntities::NounEntry& entry, std::size_t a) const;

 private:
  void ReadEntities(std::string_view message, GlimmetEntities& entities) const;
  void ApplyFixedWords(std::string_view text, GlimmetEntities& entities) const;
  void RulesWithoutEntities(std::string_view text, Result& r) const;
  void RulesWithEntities(std::string_view text, Result& r) const;
  // Without nouns: the stand-alone object, then an emotion animation or "Idle".
  void NoNounChoice(std::string_view text, Result& r) const;
  void AddIntObj(const GlimmetEntities::NounEntry& entry, std::size_t a, Result& r) const;
  void AddNonIntObj(const GlimmetEntities::TagWord& entry, Result& r) const;
  void SetEmotionAnimation(Result& r) const;
  void SetNounAnimation(const GlimmetEntities::NounEntry& entry, std::size_t a, Result& r) const;
  template <class T>
  const T& Pick(const std::vector<T>& list) const {
    return list.size() < 2 ? list.front() : list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(list.size())))];
  }

  const MappingTable& MT;
  const GlimmetRandom& random_;
};

}  // namespace Plimora
