/*
 * Builds the emotion table in code and reads the shipped one from the bundle. Make fills its
 * groups through Group, while Load falls back to an empty table and not to Make's. Clips stay
 * paths until LoadClip is called.
 */
#include "plimora/media/TivraShortsEmotion.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

constexpr const char* kThumbnails = "Sprites/TivraShorts/Emotions/";
constexpr const char* kClips = "GlimmetAnimations/";

// Numbers run from 1 and one thumbnail serves the whole group: "Happy", "happy", 3 gives clips
// happy_01 to happy_03. The zero is fixed text, so a count above 9 would give _010.
TivraShortEmotionType Group(std::string title, const std::string& icon, const std::string& clip, int count) {
  TivraShortEmotionType group{std::move(title), {}};
  for (int i = 1; i <= count; ++i)
    group.emotions.push_back({group.name + " " + std::to_string(i), kThumbnails + icon,
                              kClips + clip + "_0" + std::to_string(i)});
  return group;
}

}  // namespace

// An empty path means no clip and returns null without a lookup.
std::shared_ptr<Engine::AnimationClip> TivraShortEmotionInfo::LoadClip() const {
  return animationClip.empty() ? nullptr : ResourceManager::Load<Engine::AnimationClip>(animationClip, ".anim");
}

std::shared_ptr<TivraShortsEmotion> TivraShortsEmotion::Make() {
  auto made = std::make_shared<TivraShortsEmotion>();
  made->emotionList = {Group("기쁨", "Happy", "happy", 3), Group("슬픔", "Sad", "sad", 2),
                       Group("화남", "Angry", "angry", 2), Group("놀람", "Surprise", "surprise", 2),
                       Group("두려움", "Fear", "fear", 2)};
  return made;
}

std::shared_ptr<TivraShortsEmotion> TivraShortsEmotion::Load() {
  if (auto shipped = ResourceManager::Load<TivraShortsEmotion>(kPath, ".asset")) return shipped;
  Engine::Debug::LogError(std::string("[TivraShort] no ") + kPath);
  return std::make_shared<TivraShortsEmotion>();
}

}  // namespace Plimora
