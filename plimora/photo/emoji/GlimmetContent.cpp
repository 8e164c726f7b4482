/*
 * Builds the emoji's objects and emotion effects from coloured cubes and registers a builder for
 * each under its blueprint name. Piece lists pass through BuiltOf, which wraps them in a builder,
 * and Builders pairs those with their names. Both public methods read that one list, so the names
 * reported and the names registered stay the same set. The list is made anew on each call and no
 * state is kept here.
 */
#include "plimora/photo/emoji/GlimmetContent.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "plimora/avatar/AvatarFigure.h"
#include "plimora/photo/emoji/GlimmetObject.h"

namespace Plimora {
namespace {

// A box: the engine's one solid primitive.
struct GlimmetPiece {
  Engine::Color color;
  // Both are local to the root object that the builder is given.
  Engine::Vector3 position, scale;
};

using GlimmetBuilder = std::function<void(Engine::GameObject&)>;

GlimmetBuilder BuiltOf(std::vector<GlimmetPiece> pieces, std::vector<std::string> sounds = {}) {
  // The builder runs after BuiltOf has returned, so it owns its lists instead of referring to the
  // arguments.
  return [pieces = std::move(pieces), sounds = std::move(sounds)](Engine::GameObject& root) {
    // Added even when there are no sounds, so effects carry a GlimmetObject just as objects do and
    // can be found by it.
    root.AddComponent<GlimmetObject>()->itemFXSoundNames = sounds;
    for (const GlimmetPiece& piece : pieces) {
      Engine::GameObject* part = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
      part->transform()->SetParent(root.transform(), false);
      part->transform()->SetLocalPosition(piece.position);
      part->transform()->SetLocalScale(piece.scale);
      part->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(AvatarFigure::Paint(piece.color));
    }
  };
}

// Held things sit in the palm socket, their weight below it.
std::vector<GlimmetPiece> RiceBowl() {
  const Engine::Color bowl(0.93f, 0.93f, 0.9f), rice(1, 1, 1);
  return {{bowl, {0, -0.05f, -0.06f}, {0.16f, 0.04f, 0.16f}},
          {rice, {0, -0.01f, -0.06f}, {0.13f, 0.07f, 0.13f}}};
}

std::vector<GlimmetPiece> Bouquet() {
  const Engine::Color stem(0.2f, 0.55f, 0.25f), red(0.9f, 0.2f, 0.3f), pink(1, 0.55f, 0.7f);
  return {{stem, {0, 0.02f, -0.05f}, {0.04f, 0.12f, 0.04f}},
          {red, {-0.04f, 0.16f, -0.05f}, {0.08f, 0.08f, 0.08f}},
          {pink, {0.04f, 0.17f, -0.05f}, {0.08f, 0.08f, 0.08f}},
          {red, {0, 0.21f, -0.07f}, {0.08f, 0.08f, 0.08f}}};
}

// Money is not held: a stack of notes in front of the avatar.
std::vector<GlimmetPiece> MoneyStack() {
  const Engine::Color note(0.35f, 0.7f, 0.35f), band(0.95f, 0.85f, 0.3f);
  // The band shares the notes' centre but is slightly larger in height (0.13 against 0.12) and
  // depth (0.17 against 0.16), so it shows around the stack instead of vanishing inside it.
  return {{note, {0.35f, 0.9f, -0.3f}, {0.3f, 0.12f, 0.16f}},
          {band, {0.35f, 0.9f, -0.3f}, {0.06f, 0.13f, 0.17f}}};
}

// Three marks around the head in the emotion's colour.
std::vector<GlimmetPiece> Marks(Engine::Color color, Engine::Vector3 scale) {
  // The middle mark sits 0.1 higher than the outer two. Emotions differ just in colour and scale:
  // Sad is tall and thin, Angry wide and flat.
  return {{color, {-0.3f, 1.95f, -0.1f}, scale}, {color, {0, 2.05f, -0.1f}, scale}, {color, {0.3f, 1.95f, -0.1f}, scale}};
}

std::vector<std::pair<std::string, GlimmetBuilder>> Builders() {
  std::vector<std::pair<std::string, GlimmetBuilder>> all;
  for (const char* side : {"-r", "-l"}) {
    // Gives names such as ".../공기밥0-r". Each side adds two rice bowls and one bouquet, so the list
    // holds six held objects, the money and five effects: twelve entries.
    for (const char* k : {"0", "1"})
      all.emplace_back(std::string("Blueprints/GlimmetObject/AVATAR_NOUN_YES_FOOD/공기밥") + k + side,
                       BuiltOf(RiceBowl(), {"Eat"}));
    all.emplace_back(std::string("Blueprints/GlimmetObject/AVATAR_NOUN_YES_FLOWER/꽃다발0") + side, BuiltOf(Bouquet()));
  }
  all.emplace_back("Blueprints/GlimmetObject/AVATAR_NOUN_NO_MONEY/돈다발", BuiltOf(MoneyStack()));
  all.emplace_back("Blueprints/GlimmetEmotion/Happy", BuiltOf(Marks({1, 0.8f, 0.2f}, {0.12f, 0.12f, 0.12f})));
  all.emplace_back("Blueprints/GlimmetEmotion/Sad", BuiltOf(Marks({0.3f, 0.5f, 0.95f}, {0.07f, 0.14f, 0.07f})));
  all.emplace_back("Blueprints/GlimmetEmotion/Angry", BuiltOf(Marks({0.9f, 0.15f, 0.1f}, {0.14f, 0.05f, 0.05f})));
  all.emplace_back("Blueprints/GlimmetEmotion/Surprise", BuiltOf(Marks({1, 0.6f, 0.1f}, {0.04f, 0.16f, 0.04f})));
  all.emplace_back("Blueprints/GlimmetEmotion/Fear", BuiltOf(Marks({0.55f, 0.35f, 0.75f}, {0.1f, 0.1f, 0.1f})));
  return all;
}

}  // namespace

std::vector<std::string> GlimmetContent::BlueprintNames() {
  std::vector<std::string> names;
  for (auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

void GlimmetContent::Register() {
  // Names already registered keep their builder, so calling this again changes nothing. The list
  // is a temporary of this loop, which is why its builders can be moved out.
  for (auto& [name, builder] : Builders())
    if (!Engine::Blueprints::IsRegistered(name)) Engine::Blueprints::Register(name, std::move(builder));
}

}  // namespace Plimora
