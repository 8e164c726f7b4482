// GlimmetRecommandBuilder: the five alternatives the recommendation panel offers beside the
// automatic custom emoji: the verbs' and nouns' animations, related verb animations and emotion
// animations, combined with the nouns' objects, never repeating an (animation, object) pair of the
// automatic emoji or of each other. Every draw is bounded; an emotion fill pass completes the five.
// Holds references to its caller's table and draws; main thread only.
#pragma once

#include <string>
#include <vector>

#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetEntities.h"
#include "plimora/photo/emoji/GlimmetRandom.h"

namespace Plimora {

class MappingTable;

class GlimmetRecommandBuilder {
 public:
  static constexpr int kCells = 5;

  // One object candidate: its key in the used pairs and the items it puts on the avatar.
  struct ObjectCandidate {
    std::string name;
    std::string key;
    std::vector<GlimmetAnimationitemData> items;
  };
  struct Candidates {
    std::vector<std::string> A;  // verb, related verb and noun animations
    std::vector<std::string> E;  // emotion animations
    std::vector<ObjectCandidate> O;
    int K = 0;  // alternatives of the first pass
  };

  GlimmetRecommandBuilder(const MappingTable& table, const GlimmetRandom& random) : MT(table), random_(random) {}

  Candidates Collect(const GlimmetEntities& entities, int emotionIndex) const;
  // The five alternatives of the automatic record, in cell order.
  std::vector<GlimmetData> Build(const GlimmetData& automatic, const GlimmetEntities& entities,
                                 int emotionIndex) const;

  // Whether two records show the same choice: animation, first object and background.
  static bool SameChoice(const GlimmetData& a, const GlimmetData& b);

 private:
  ObjectCandidate NounObject(const std::string& tagPart, const std::string& noun, const std::string& s) const;
  void Finish(GlimmetData& w, const std::string& animation, const ObjectCandidate* object, int emotionIndex) const;

  const MappingTable& MT;
  const GlimmetRandom& random_;
};

}  // namespace Plimora
