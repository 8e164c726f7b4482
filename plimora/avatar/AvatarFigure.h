// AvatarFigure: the body's rest pose and the meshes of its plain look, made of boxes: each box is
// bound wholly to one bone, so the figure bends at the joints the motion player and the emotes
// move. Items of the local catalogue and the body's own skin are built from it; the poses of a
// mesh are those of the rest pose, in the space of the body.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Mesh;
class Material;
}  // namespace Engine

namespace Plimora {

class AvatarFigure {
 public:
  // A box on a bone: its size and its centre in the bone's space at rest.
  struct Box {
    std::string_view bone;
    Engine::Vector3 size;
    Engine::Vector3 centre;
  };

  // Where the named bone stands from its parent at rest; zero for a name the skeleton lacks.
  static Engine::Vector3 RestOffset(std::string_view bone);
  // The boxes as one mesh skinned by `bones` (each box's bone must be among them).
  static std::shared_ptr<Engine::Mesh> SkinnedBoxes(const std::vector<Box>& boxes,
                                                    const std::vector<std::string>& bones);
  static std::shared_ptr<Engine::Material> Paint(Engine::Color color);

  // The lip-sync mouth's vowel shapes, in the lip files' order.
  static constexpr std::array<const char*, 5> kMouthShapes = {"OEY_Mouth_.A", "OEY_Mouth_.E", "OEY_Mouth_.I",
                                                             "OEY_Mouth_.O", "OEY_Mouth_.U"};
  // Where the mouth sits in the head bone's space: on the face, below the middle.
  static constexpr Engine::Vector3 kMouthPlace{0, 0.07f, 0.121f};
  // A thin closed mouth in its own space; the lip-sync one also carries the vowel shapes, each
  // opening it its own way at weight 100.
  static std::shared_ptr<Engine::Mesh> Mouth(bool withVowels);

  // The parts of the plain look, with the bones each is bound by.
  static const std::vector<Box>& SkinBoxes();
  static const std::vector<Box>& TopBoxes();
  static const std::vector<Box>& BottomBoxes();
  static const std::vector<Box>& ShoeBoxes();
  static const std::vector<Box>& HairBoxes();
  // The bones a list of boxes is bound by, each once, in the order first named.
  static std::vector<std::string> BonesOf(const std::vector<Box>& boxes);
};

}  // namespace Plimora
