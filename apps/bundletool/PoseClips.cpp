/*
 * Writes animation clips from key poses into a staged copy of a bundle source. Stage reads the
 * list, lets StagedSource make the copy, has ClipText turn each entry's motion into JSON text, and
 * lists the written files in the manifest only after the last one succeeds. A bad list or entry
 * gives no path and a reason in error.
 */
#include "PoseClips.h"

#include <fstream>

#include "StagedSource.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Quaternion.h"

namespace {

namespace fs = std::filesystem;

struct PoseClipEntry {
  std::string file, motion;
};
PLIMORA_JSON_RECORD(PoseClipEntry, file, motion)

struct PoseList {
  std::map<std::string, PoseMotion> motions;
  std::vector<PoseClipEntry> clips;
};
PLIMORA_JSON_RECORD(PoseList, motions, clips)

bool KeysRise(const PoseKeys& keys) {
  // The size test comes first, so the time exists both in this key and in the one before. Equal
  // times fail as well as falling ones, and a bone without keys is refused.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].size() != 4 || (i > 0 && keys[i][0] <= keys[i - 1][0])) return false;
  return !keys.empty();
}

}  // namespace

std::optional<std::string> PoseClips::ClipText(const PoseMotion& motion, std::string& error) {
  Engine::JsonValue curves = Engine::JsonValue::array();
  for (const auto& [path, keys] : motion) {
    if (!KeysRise(keys)) {
      error = path + ": keys must be [time, x, y, z] with rising times";
      return std::nullopt;
    }
    Engine::JsonValue channels[4] = {Engine::JsonValue::array(), Engine::JsonValue::array(),
                                     Engine::JsonValue::array(), Engine::JsonValue::array()};
    for (const std::vector<float>& key : keys) {
      const Engine::Quaternion q = Engine::Quaternion::Euler(key[1], key[2], key[3]);
      const float values[4] = {q.x, q.y, q.z, q.w};
      // Each push adds a [time, value] pair to the channel of one component, so the order of
      // values must match that of names below: 90 degrees about z gives about 0.707 in both
      // channels 2 and 3.
      for (int c = 0; c < 4; ++c) channels[c].push_back({key[0], values[c]});
    }
    const char* names[4] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};
    for (int c = 0; c < 4; ++c)
      curves.push_back({{"path", path}, {"type", "Transform"}, {"property", names[c]}, {"keys", channels[c]}});
  }
  Engine::JsonValue clip = {{"frameRate", kFrameRate}, {"wrapMode", "Loop"}, {"curves", curves}};
  return Engine::Json::Dump(clip);
}

std::optional<fs::path> PoseClips::Stage(const fs::path& source, const fs::path& stagingFolder, std::string& error) {
  const fs::path list = source / "poses.json";
  if (!fs::exists(list)) return source;
  // Parsed before the copy, so a malformed list leaves the staging folder untouched.
  Engine::Result<PoseList> poses = Engine::Json::FromJson<PoseList>(StagedSource::ReadText(list));
  if (!poses) {
    error = list.string() + ": " + poses.status().ToString();
    return std::nullopt;
  }
  const std::optional<fs::path> staged = StagedSource::Copy(source, stagingFolder, error);
  if (!staged) return std::nullopt;
  std::vector<std::string> files;
  for (const PoseClipEntry& entry : poses->clips) {
    // Normalised before the test for a leading "..", so "a/../../b.anim" becomes "../b.anim" and
    // is refused rather than written beside the copy.
    const fs::path relative = fs::path(entry.file).lexically_normal();
    auto motion = poses->motions.find(entry.motion);
    if (motion == poses->motions.end() || relative.is_absolute() || relative.empty() || *relative.begin() == ".." ||
        relative.extension() != ".anim") {
      error = list.string() + ": " + entry.file + ": not a clip of a listed motion";
      return std::nullopt;
    }
    std::optional<std::string> text = ClipText(motion->second, error);
    if (!text) {
      error = list.string() + ": " + entry.motion + ": " + error;
      return std::nullopt;
    }
    fs::create_directories((*staged / relative).parent_path());
    std::ofstream out(*staged / relative, std::ios::binary);
    out << *text;
    if (!out) {
      error = (*staged / relative).string() + ": cannot write";
      return std::nullopt;
    }
    // The manifest gets forward slashes, whatever the platform's own separator.
    files.push_back(relative.generic_string());
  }
  if (!StagedSource::AddAssets(*staged, files, error)) return std::nullopt;
  return staged;
}
