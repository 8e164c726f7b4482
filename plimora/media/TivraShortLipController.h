// TivraShortLipController: the shorts booth's lip files: fetched once into the shorts' own lip folder
// (a file of that name there is read without asking again), parsed, and played on the avatar's mouth,
// the first weight of the frame after the video's time going to each of the five vowel shapes. Static;
// main thread only.
//
//   std::optional<TivraShortLip> lip = co_await TivraShortLipController::InitLipData(url, mouth);
//   TivraShortLipController::ApplyLipFrame(lip->audioLipData, video.time(), *mouth);   // each frame
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "plimora/avatar/AvatarFigure.h"
#include "plimora/media/TivraShortLip.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Plimora {

class TivraShortLipController {
 public:
  static constexpr std::array<const char*, 5> kVowelShapes = AvatarFigure::kMouthShapes;

  // The mouth mesh's indexes of the vowel shapes, in their order; -1 where the mesh has none.
  static inline std::array<int, 5> aeiou_idx = {-1, -1, -1, -1, -1};

  // None when the file cannot be fetched or the address names no file; a file that does not parse
  // ends the task with its error.
  static Engine::Task<std::optional<TivraShortLip>> InitLipData(std::string url,
                                                               const Engine::SkinnedMeshRenderer* skinRenderer);
  // Throws std::runtime_error, naming the file, for one that cannot be read or parsed.
  static TivraShortLip LoadLipFile(const std::filesystem::path& filePath);
  static void InitLipBlendshapeIndex(const Engine::SkinnedMeshRenderer* skinRenderer);
  // The frame after t moves the mouth; with none after t the shapes keep their weights.
  static void ApplyLipFrame(const AudioLipData& lip, float t, Engine::SkinnedMeshRenderer& skinRenderer);
  static std::filesystem::path LipFolder();
};

}  // namespace Plimora
