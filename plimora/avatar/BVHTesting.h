// What the motion-file tests share: a test body whose skeleton has the motion player's 17 joint
// paths (fillers between them hold the child indices), humanoid-mapped on its animator, and
// generated motion files for those joints. Tests only; main thread.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/core/GameObject.h"

namespace Plimora::Testing {

// The 17 joints in the player's order, each with its parent joint (-1 for the root) and the humanoid
// bone it maps to.
struct MotionJoint {
  const char* name;
  int parent;
  Engine::HumanBodyBones bone;
};
inline const std::array<MotionJoint, 17>& MotionJoints() {
  using B = Engine::HumanBodyBones;
  static const std::array<MotionJoint, 17> joints = {{
      {"Hips", -1, B::Hips},          {"LeftUpLeg", 0, B::LeftUpperLeg},   {"LeftLeg", 1, B::LeftLowerLeg},
      {"LeftFoot", 2, B::LeftFoot},   {"LeftToes", 3, B::LeftToes},        {"RightUpLeg", 0, B::RightUpperLeg},
      {"RightLeg", 5, B::RightLowerLeg}, {"RightFoot", 6, B::RightFoot},   {"RightToes", 7, B::RightToes},
      {"Spine", 0, B::Spine},         {"Chest", 9, B::Chest},              {"LeftShoulder", 9, B::LeftShoulder},
      {"LeftArm", 11, B::LeftUpperArm}, {"LeftForeArm", 12, B::LeftLowerArm}, {"RightShoulder", 9, B::RightShoulder},
      {"RightArm", 14, B::RightUpperArm}, {"RightForeArm", 15, B::RightLowerArm},
  }};
  return joints;
}

// "Avatar" > "Body" (animator, humanoid) > "Armature" > fillers and "Root" (child 4) > "Hips" ...;
// each joint sits at its child index below its parent joint. hipsName renames the hip bone.
struct TestBody {
  Engine::GameObject* avatar = nullptr;
  Engine::GameObject* body = nullptr;
  Engine::Animator* animator = nullptr;
  std::array<Engine::Transform*, 17> joints{};
};

inline TestBody MakeTestBody(const std::string& hipsName = "Hips") {
  TestBody t;
  t.avatar = Engine::GameObject::Create("Avatar");
  t.body = Engine::GameObject::Create("Body", t.avatar->transform());
  t.animator = t.body->AddComponent<Engine::Animator>();
  Engine::Transform* armature = Engine::GameObject::Create("Armature", t.body->transform())->transform();
  // Places `name` at child index `index` of parent: fillers hold the places before it, and a filler
  // already at the index takes the name.
  auto at = [](Engine::Transform* parent, int index, const std::string& name) {
    while (parent->childCount() <= index)
      Engine::GameObject::Create("Filler" + std::to_string(parent->childCount()), parent);
    Engine::Transform* t = parent->GetChild(index);
    t->gameObject()->SetName(name);
    return t;
  };
  Engine::Transform* root = at(armature, 4, "Root");
  const int index[17] = {0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 1, 2, 0, 1, 3, 0, 1};
  auto avatar = std::make_shared<Engine::Avatar>("TestBody", true);
  std::array<std::string, 17> paths;
  for (std::size_t i = 0; i < 17; ++i) {
    const MotionJoint& j = MotionJoints()[i];
    Engine::Transform* parent = j.parent < 0 ? root : t.joints[std::size_t(j.parent)];
    const std::string name = i == 0 ? hipsName : j.name;
    t.joints[i] = at(parent, index[i], name);
    paths[i] = (j.parent < 0 ? std::string("Armature/Root") : paths[std::size_t(j.parent)]) + "/" + name;
    avatar->SetBonePath(j.bone, paths[i]);
  }
  t.animator->SetAvatar(avatar);
  return t;
}

struct MotionFileOptions {
  int frames = 3;
  float frameTime = 0.5f;
  int joints = 17;
  bool positionsOnEveryJoint = false;
  std::string rootName = "Hips";
  // Rotation (Z, X, Y degrees) of joint j in frame f.
  std::function<std::array<float, 3>(int j, int f)> rotation = [](int j, int f) {
    return std::array<float, 3>{float(10 * f + j), 0.0f, 0.0f};
  };
  // Root position (X, Y, Z) in frame f.
  std::function<std::array<float, 3>(int f)> position = [](int f) {
    return std::array<float, 3>{float(f), 1.0f, 2.0f};
  };
};

// A motion file over the first `joints` joints in the player's order, positions on the root (and
// on every joint when asked), angles declared in the Z, X, Y order.
inline std::string MotionFile(const MotionFileOptions& o) {
  std::string out = "HIERARCHY\n";
  std::function<void(int, int)> joint = [&](int j, int depth) {
    const std::string tabs(std::size_t(depth), '\t');
    const bool positions = j == 0 || o.positionsOnEveryJoint;
    out += tabs + (j == 0 ? "ROOT " + o.rootName : "JOINT " + std::string(MotionJoints()[std::size_t(j)].name)) + "\n" +
           tabs + "{\n" + tabs + "\tOFFSET 0 " + (j == 0 ? "0.25" : "1") + " 0\n" + tabs + "\tCHANNELS " +
           (positions ? "6 Xposition Yposition Zposition " : "3 ") + "Zrotation Xrotation Yrotation\n";
    bool any = false;
    for (int c = j + 1; c < o.joints; ++c) {
      if (MotionJoints()[std::size_t(c)].parent != j) continue;
      any = true;
      joint(c, depth + 1);
    }
    if (!any) out += tabs + "\tEnd Site\n" + tabs + "\t{\n" + tabs + "\t\tOFFSET 0 1 0\n" + tabs + "\t}\n";
    out += tabs + "}\n";
  };
  joint(0, 0);
  out += "MOTION\nFrames: " + std::to_string(o.frames) + "\nFrame Time: " + std::to_string(o.frameTime) + "\n";
  auto number = [](float v) { return std::to_string(v); };
  for (int f = 0; f < o.frames; ++f) {
    std::string line;
    for (int j = 0; j < o.joints; ++j) {
      if (j == 0 || o.positionsOnEveryJoint) {
        const auto p = j == 0 ? o.position(f) : std::array<float, 3>{0, 0, 0};
        line += number(p[0]) + " " + number(p[1]) + " " + number(p[2]) + " ";
      }
      const auto r = o.rotation(j, f);
      line += number(r[0]) + " " + number(r[1]) + " " + number(r[2]) + " ";
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace Plimora::Testing
