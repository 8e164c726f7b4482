// The file text: the hierarchy taken in the rest pose (every rotation of the chain at identity while
// the offsets are measured), frame lines of mirrored Z, X, Y Euler angles, and the save under a free
// name.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "plimora/avatar/BVHRecorder.h"

namespace Plimora {
namespace {

// Both order errors in this file pass through here, so callers see the Unavailable code and can
// tell them apart only by the message, which the tests compare word for word.
Engine::Status TextOutOfOrder(std::string message) {
  return Engine::Status(Engine::StatusCode::Unavailable, std::move(message));
}
constexpr const char* kNoHierarchy =
    "Hierarchy not initialized. You can initialize the hierarchy by calling genHierarchy().";

// Corrects by one turn at most: 190 becomes -170, while exactly 180 or -180 stays as it is. Input
// more than one and a half turns from zero would still be out of range.
float WrapDegrees(float degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

// The length test must come first, because on a shorter name size() - 4 would wrap round and
// substr would throw. The cast to unsigned char matters too, since tolower is undefined for
// negative char values.
bool EndsWithBvh(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".bvh";
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Fourteen digits and the terminator take 15 bytes, so a longer format needs a larger buffer.
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

}  // namespace

// The sign is decided after rounding: the absolute value is printed first, and a minus is added
// only if some digit is not zero. With two decimals, -0.004 becomes " 0.00" and -2.5 becomes
// "-2.50". The leading space keeps positive and negative numbers aligned.
std::string BVHRecorder::Number(float value) const {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", lowPrecision ? 2 : 6, std::fabs(static_cast<double>(value)));
  bool zero = true;
  for (const char* c = text; *c; ++c) zero = zero && (*c == '0' || *c == '.');
  return (value < 0 && !zero ? "-" : " ") + std::string(text);
}

// X is mirrored, and offsetScale, filled in by genHierarchy, divides out the avatar's scale. In
// the blender layout Y and Z also swap, so (0, 0.5, 0.25) at scale 1 is written as 0, -0.25, 0.5.
std::string BVHRecorder::getOffset(Engine::Vector3 v) const {
  const Engine::Vector3 s = offsetScale;
  const Engine::Vector3 out = blender ? Engine::Vector3(-v.x * s.x, -v.z * s.z, v.y * s.y)
                                      : Engine::Vector3(-v.x * s.x, v.y * s.y, v.z * s.z);
  return Number(out.x) + "\t" + Number(out.y) + "\t" + Number(out.z);
}

// Applies the same mirroring and axis swap as getOffset, so the two must change together. A
// quaternion of almost no length stays all zero and yields three zero angles instead of a division
// by zero.
std::string BVHRecorder::getRotation(Engine::Quaternion q) const {
  const float norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  float x = 0, y = 0, z = 0, w = 0;
  if (norm > 0.00001f) {
    x = q.x / norm;
    y = (blender ? q.z : -q.y) / norm;
    z = (blender ? -q.y : -q.z) / norm;
    w = q.w / norm;
  }
  constexpr float kDegrees = 57.29578f;
  // Rounding can push the sine slightly past 1, where asin would return NaN, hence the clamp.
  const float ex = std::asin(std::clamp(2 * (y * z + w * x), -1.0f, 1.0f)) * kDegrees;
  const float ey = std::atan2(-2 * (x * z - w * y), w * w - x * x - y * y + z * z) * kDegrees;
  const float ez = std::atan2(-2 * (x * y - w * z), w * w - x * x + y * y - z * z) * kDegrees;
  return Number(WrapDegrees(ez)) + "\t" + Number(WrapDegrees(ex)) + "\t" + Number(WrapDegrees(ey));
}

Engine::Status BVHRecorder::genHierarchy() {
  if (!skel) return TextOutOfOrder("Skeleton not initialized. You can initialize the skeleton by calling buildSkeleton().");
  const Engine::Vector3 scale = targetAvatar->transform()->localScale();
  offsetScale = Engine::Vector3(1 / scale.x, 1 / scale.y, 1 / scale.z);
  Engine::Transform* root = skel->transform.get();
  const Engine::Quaternion rootRotation = root->rotation();
  root->SetRotation(Engine::Quaternion::identity());
  // Starts the list again with the root; WriteJoint appends the rest in the order the joints are
  // written, and captureFrame relies on that order to match the channels.
  boneOrder = {skel.get()};
  std::string out = "HIERARCHY\nROOT " + skel->name +
                    "\n{\n\tOFFSET\t0.00\t0.00\t0.00\n\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation "
                    "Yrotation\n";
  for (auto& child : skel->children) WriteJoint(out, *child, *skel, 1);
  if (skel->children.empty()) out += "\tEnd Site\n\t{\n\t\tOFFSET\t1.0\t0.0\t0.0\n\t}\n";
  out += "}\n";
  root->SetRotation(rootRotation);
  hierarchy = std::move(out);
  frames.emplace();
  lastFrame = Engine::Time::time();
  first = true;
  return {};
}

// Measures the offset while all bones above are at identity, and keeps this bone at identity until
// its children are done, since its rotation would move them. The old rotation goes back last. A
// leaf repeats its own offset as its End Site.
void BVHRecorder::WriteJoint(std::string& out, SkelTree& node, const SkelTree& parent, int level) {
  Engine::Transform* t = node.transform.get();
  const Engine::Quaternion rotation = t->localRotation();
  t->SetLocalRotation(Engine::Quaternion::identity());
  boneOrder.push_back(&node);
  const std::string tabs(static_cast<std::size_t>(level), '\t');
  const std::string offset = getOffset(t->position() - parent.transform->position());
  out += tabs + "JOINT " + node.name + "\n" + tabs + "{\n" + tabs + "\tOFFSET\t" + offset + "\n" + tabs +
         "\tCHANNELS 3 Zrotation Xrotation Yrotation\n";
  for (auto& child : node.children) WriteJoint(out, *child, node, level + 1);
  if (node.children.empty())
    out += tabs + "\tEnd Site\n" + tabs + "\t{\n" + tabs + "\t\tOFFSET\t" + offset + "\n" + tabs + "\t}\n";
  out += tabs + "}\n";
  t->SetLocalRotation(rotation);
}

Engine::Status BVHRecorder::captureFrame() {
  if (!hierarchy || !frames) return TextOutOfOrder(kNoHierarchy);
  std::string line = getOffset(skel->transform->position() - basePosition);
  for (std::size_t i = 0; i < boneOrder.size(); ++i) {
    Engine::Transform* t = boneOrder[i]->transform.get();
    // The root has no parent joint in the file, so it carries its world rotation; the others are
    // relative to their parents.
    line += "\t" + getRotation(i == 0 ? t->rotation() : t->localRotation());
  }
  frames->push_back(line + "\n");
  ++frameNumber;
  return {};
}

// The hierarchy survives, so capturing can go on without another genHierarchy call.
void BVHRecorder::clearCapture() {
  if (frames) frames->clear();
  frameNumber = 0;
}

Engine::Result<std::string> BVHRecorder::genBVH() const {
  if (!hierarchy || !frames) return TextOutOfOrder(kNoHierarchy);
  char frameTime[32];
  std::snprintf(frameTime, sizeof frameTime, "%.7g", static_cast<double>(1.0f / frameRate));
  std::string out = *hierarchy + "MOTION\nFrames:    " + std::to_string(frames->size()) + "\nFrame Time: " + frameTime +
                    "\n";
  for (const std::string& line : *frames) out += line;
  return out;
}

Engine::Result<std::filesystem::path> BVHRecorder::saveBVH() {
  // Building the text first means that a call made too early returns its error before any file is
  // touched.
  Engine::Result<std::string> text = genBVH();
  if (!text) return text.status();
  std::string name = filename.empty() ? "motion-" + LocalStamp() + ".bvh" : filename;
  if (!EndsWithBvh(name)) name += name.ends_with('.') ? "bvh" : ".bvh";
  if (directory.empty() && filename.find_first_of("/\\") == std::string::npos)
    directory = Engine::Application::persistentDataPath().string();
  std::filesystem::path path = std::filesystem::path(directory) / name;
  if (!overwrite) {
    // The stem is taken once, before the loop, so the numbers don't pile up: "take (1)" is
    // followed by "take (2)".
    const std::filesystem::path stem = path.parent_path() / path.stem();
    const std::string extension = path.extension().string();
    for (int n = 1; std::filesystem::exists(path); ++n)
      path = stem.string() + " (" + std::to_string(n) + ")" + extension;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << *text;
  // Closing flushes the buffered text, so a failed write may show only now; the stream is tested
  // after it, and lastSavedFile changes only on success.
  file.close();
  if (!file) return Engine::Status(Engine::StatusCode::IoError, "could not write " + path.string());
  lastSavedFile = path;
  return path;
}

}  // namespace Plimora
