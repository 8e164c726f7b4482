/*
 * Builds the box figure's meshes from one table of rest bones. A caller takes a list of boxes,
 * gets its distinct bones from BonesOf and hands both to SkinnedBoxes, which places each box by
 * summing bone offsets up the parent chain and writes bind poses from the same sums. Because
 * vertices and bind poses share that table, moving a bone there moves both together. The mouth is
 * made apart, as an unskinned mesh in its own space with optional vowel shapes.
 */
#include "plimora/avatar/AvatarFigure.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace Plimora {
namespace {

using Engine::Vector3;

// The offset runs from the parent to this bone, so a world height is found only by adding up the
// chain: Hips 0.9, Spine 0.1, LeftShoulder 0.38, LeftForeArm -0.26 and LeftHand -0.24 put the left
// hand at 0.88.
struct RestBone {
  std::string_view name, parent;
  Vector3 offset;
};

// Metres, the body facing +z with its left on -x; arms hang, so a clip-less body stands at ease.
constexpr std::array kRestBones = {
    RestBone{"Hips", "", {0, 0.9f, 0}},
    RestBone{"Spine", "Hips", {0, 0.1f, 0}},
    RestBone{"Chest", "Spine", {0, 0.2f, 0}},
    RestBone{"Neck", "Chest", {0, 0.22f, 0}},
    RestBone{"Head", "Neck", {0, 0.08f, 0}},
    // The shoulders hang from the spine, where the motion player looks for them, at the chest's height.
    RestBone{"LeftShoulder", "Spine", {-0.08f, 0.38f, 0}},
    RestBone{"LeftArm", "LeftShoulder", {-0.1f, 0, 0}},
    RestBone{"LeftForeArm", "LeftArm", {0, -0.26f, 0}},
    RestBone{"LeftHand", "LeftForeArm", {0, -0.24f, 0}},
    RestBone{"RightShoulder", "Spine", {0.08f, 0.38f, 0}},
    RestBone{"RightArm", "RightShoulder", {0.1f, 0, 0}},
    RestBone{"RightForeArm", "RightArm", {0, -0.26f, 0}},
    RestBone{"RightHand", "RightForeArm", {0, -0.24f, 0}},
    RestBone{"LeftUpLeg", "Hips", {-0.09f, -0.05f, 0}},
    RestBone{"LeftLeg", "LeftUpLeg", {0, -0.4f, 0}},
    RestBone{"LeftFoot", "LeftLeg", {0, -0.4f, 0}},
    RestBone{"LeftToes", "LeftFoot", {0, -0.04f, 0.1f}},
    RestBone{"RightUpLeg", "Hips", {0.09f, -0.05f, 0}},
    RestBone{"RightLeg", "RightUpLeg", {0, -0.4f, 0}},
    RestBone{"RightFoot", "RightLeg", {0, -0.4f, 0}},
    RestBone{"RightToes", "RightFoot", {0, -0.04f, 0.1f}},
};

// The pointer goes into the constant table, so it stays valid for the whole run; null means the
// name is not in the table.
const RestBone* FindRestBone(std::string_view name) {
  auto found = std::find_if(kRestBones.begin(), kRestBones.end(), [&](const RestBone& b) { return b.name == name; });
  return found == kRestBones.end() ? nullptr : &*found;
}

// Where the bone stands in the body's space at rest (bones are not turned at rest).
Vector3 RestPosition(std::string_view name) {
  Vector3 position = Vector3::zero();
  // The walk ends at the first name the table lacks, so an unknown bone gives zero, and the
  // parents must never form a ring.
  for (const RestBone* bone = FindRestBone(name); bone; bone = FindRestBone(bone->parent)) position += bone->offset;
  return position;
}

}  // namespace

Vector3 AvatarFigure::RestOffset(std::string_view bone) {
  const RestBone* found = FindRestBone(bone);
  return found ? found->offset : Vector3::zero();
}

// The position of a name in the result becomes its bone index when the list goes to SkinnedBoxes.
// The two hair boxes, both on Head, give a list of one.
std::vector<std::string> AvatarFigure::BonesOf(const std::vector<Box>& boxes) {
  std::vector<std::string> bones;
  for (const Box& box : boxes)
    if (std::find(bones.begin(), bones.end(), box.bone) == bones.end()) bones.emplace_back(box.bone);
  return bones;
}

// A box's vertices are stored where it stands in the body at rest, and each is tied by index to an
// entry of `bones`; whoever renders the mesh must supply its bones in that same order.
std::shared_ptr<Engine::Mesh> AvatarFigure::SkinnedBoxes(const std::vector<Box>& boxes,
                                                         const std::vector<std::string>& bones) {
  const Engine::Mesh& cube = *Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube);
  std::vector<Vector3> vertices, normals;
  std::vector<Engine::BoneWeight> weights;
  std::vector<int> triangles;
  for (const Box& box : boxes) {
    const auto slot = std::find(bones.begin(), bones.end(), box.bone);
    if (slot == bones.end()) {
      Engine::Debug::LogError("[AvatarFigure] a box on \"" + std::string(box.bone) + "\" that the mesh's bones lack");
      // Only the misplaced box is dropped; the others still form a usable mesh.
      continue;
    }
    // Taken before the corners are added: the cube's triangles count from its own first corner, so
    // those of a second box must be shifted by the 24 corners already there.
    const int first = int(vertices.size());
    const Vector3 centre = RestPosition(box.bone) + box.centre;
    for (const Vector3& corner : cube.vertices()) vertices.push_back(centre + Vector3::Scale(corner, box.size));
    // The box is scaled along its own axes and never turned, so the cube's face normals still
    // hold.
    normals.insert(normals.end(), cube.normals().begin(), cube.normals().end());
    Engine::BoneWeight weight;
    weight.weight0 = 1;
    weight.boneIndex0 = int(slot - bones.begin());
    weights.insert(weights.end(), cube.vertices().size(), weight);
    for (int index : cube.triangles()) triangles.push_back(first + index);
  }
  std::vector<Engine::Matrix4x4> poses;
  // The inverse of the bone's rest place; a plain shift is enough because no bone is turned at
  // rest. The left hand's lowest corner at 0.78 becomes 0.78 - 0.88 = -0.10 below its joint.
  for (const std::string& bone : bones) poses.push_back(Engine::Matrix4x4::Translate(RestPosition(bone) * -1.0f));
  auto mesh = std::make_shared<Engine::Mesh>("AvatarFigure");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetBoneWeights(std::move(weights));
  mesh->SetBindposes(std::move(poses));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// Colours a copy, so the shared default material keeps its own colour.
std::shared_ptr<Engine::Material> AvatarFigure::Paint(Engine::Color color) {
  auto material = std::make_shared<Engine::Material>(*Engine::Primitives::DefaultMaterial());
  material->SetColor(color);
  return material;
}

std::shared_ptr<Engine::Mesh> AvatarFigure::Mouth(bool withVowels) {
  const Engine::Mesh& cube = *Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube);
  std::vector<Vector3> vertices;
  for (const Vector3& corner : cube.vertices()) vertices.push_back(Vector3::Scale(corner, {0.08f, 0.014f, 0.01f}));
  auto mesh = std::make_shared<Engine::Mesh>(withVowels ? "MouthOEY" : "DefaultMouth");
  // Passed without a move, since the vowel deltas below are worked out from these same vertices.
  mesh->SetVertices(vertices);
  mesh->SetNormals(cube.normals());
  mesh->SetTriangles(cube.triangles());
  if (!withVowels) return mesh;
  // How far each vowel drops the lower lip and how wide it draws the mouth.
  struct Vowel {
    float open, width;
  };
  // Row s belongs to kMouthShapes[s]. A row left out would be filled with zeros, and a width of 0
  // would squeeze that vowel to nothing.
  static constexpr std::array<Vowel, kMouthShapes.size()> kVowels = {
      {{0.03f, 1.0f}, {0.014f, 1.3f}, {0.008f, 1.4f}, {0.028f, 0.7f}, {0.016f, 0.55f}}};
  for (std::size_t s = 0; s < kVowels.size(); ++s) {
    std::vector<Vector3> deltas;
    // Blend shapes store differences, hence width - 1: for the second vowel a corner at x 0.04
    // moves by 0.04 * 0.3 = 0.012 to 0.052. Only corners below the middle drop, so the upper lip
    // keeps its height.
    for (const Vector3& v : vertices) deltas.push_back({v.x * (kVowels[s].width - 1), v.y < 0 ? -kVowels[s].open : 0, 0});
    mesh->AddBlendShapeFrame(kMouthShapes[s], 100, std::move(deltas));
  }
  return mesh;
}

// The test picks out head and hands by their position in this list, so a new order must be
// followed there.
const std::vector<AvatarFigure::Box>& AvatarFigure::SkinBoxes() {
  static const std::vector<Box> boxes = {
      {"Head", {0.24f, 0.26f, 0.24f}, {0, 0.13f, 0}},
      {"Neck", {0.09f, 0.1f, 0.09f}, {0, 0.03f, 0}},
      {"LeftHand", {0.07f, 0.1f, 0.07f}, {0, -0.05f, 0}},
      {"RightHand", {0.07f, 0.1f, 0.07f}, {0, -0.05f, 0}},
  };
  return boxes;
}

// Neighbouring boxes overlap by a centimetre at waist and elbow: the spine box ends at 1.20 and
// the chest box starts at 1.19.
const std::vector<AvatarFigure::Box>& AvatarFigure::TopBoxes() {
  static const std::vector<Box> boxes = {
      {"Spine", {0.3f, 0.2f, 0.18f}, {0, 0.1f, 0}},
      {"Chest", {0.36f, 0.24f, 0.2f}, {0, 0.11f, 0}},
      {"LeftArm", {0.09f, 0.28f, 0.09f}, {0, -0.13f, 0}},
      {"LeftForeArm", {0.08f, 0.24f, 0.08f}, {0, -0.12f, 0}},
      {"RightArm", {0.09f, 0.28f, 0.09f}, {0, -0.13f, 0}},
      {"RightForeArm", {0.08f, 0.24f, 0.08f}, {0, -0.12f, 0}},
  };
  return boxes;
}

const std::vector<AvatarFigure::Box>& AvatarFigure::BottomBoxes() {
  static const std::vector<Box> boxes = {
      {"Hips", {0.31f, 0.16f, 0.19f}, {0, 0.04f, 0}},
      {"LeftUpLeg", {0.13f, 0.4f, 0.13f}, {0, -0.2f, 0}},
      {"LeftLeg", {0.11f, 0.4f, 0.11f}, {0, -0.2f, 0}},
      {"RightUpLeg", {0.13f, 0.4f, 0.13f}, {0, -0.2f, 0}},
      {"RightLeg", {0.11f, 0.4f, 0.11f}, {0, -0.2f, 0}},
  };
  return boxes;
}

// The foot joint rests at 0.05, so a box centred 0.01 lower and 0.08 high has its sole exactly on
// the ground at 0.
const std::vector<AvatarFigure::Box>& AvatarFigure::ShoeBoxes() {
  static const std::vector<Box> boxes = {
      {"LeftFoot", {0.12f, 0.08f, 0.24f}, {0, -0.01f, 0.05f}},
      {"RightFoot", {0.12f, 0.08f, 0.24f}, {0, -0.01f, 0.05f}},
  };
  return boxes;
}

// A slab over the crown and one down the back of the head; both are larger than the head box where
// they meet it, so the skin does not show through.
const std::vector<AvatarFigure::Box>& AvatarFigure::HairBoxes() {
  static const std::vector<Box> boxes = {
      {"Head", {0.27f, 0.08f, 0.27f}, {0, 0.27f, 0}},
      {"Head", {0.27f, 0.18f, 0.06f}, {0, 0.18f, -0.12f}},
  };
  return boxes;
}

}  // namespace Plimora
