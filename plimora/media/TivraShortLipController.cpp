/*
 * Turns the address of a lip file into parsed mouth data and drives the vowel shapes from it.
 * InitLipData looks up the shape indexes, finds or fetches the local file and hands it to
 * LoadLipFile; ApplyLipFrame then needs those indexes, which are shared by all callers in
 * aeiou_idx.
 */
#include "plimora/media/TivraShortLipController.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/media/TivraShortCache.h"

namespace Plimora {

std::filesystem::path TivraShortLipController::LipFolder() { return TivraShortCache::Folder(TivraShortCache::Kind::Lip); }

Engine::Task<std::optional<TivraShortLip>> TivraShortLipController::InitLipData(
    std::string url, const Engine::SkinnedMeshRenderer* skinRenderer) {
  // Done ahead of the wait below, so the raw renderer pointer is not used after it, and the
  // indexes are set even when the file then fails.
  InitLipBlendshapeIndex(skinRenderer);
  // A name from the server stays inside the lip folder.
  Engine::Result<std::filesystem::path> path = TivraShortCache::PathFor(TivraShortCache::Kind::Lip, url);
  if (!path) {
    Engine::Debug::LogError("[TivraShort] lip file " + url + ": " + path.status().ToString());
    co_return std::nullopt;
  }
  std::error_code error;
  if (!std::filesystem::exists(*path, error)) {
    if (!co_await Network::MiboNetworkManager::Instance().RequestFile(url, *path)) co_return std::nullopt;
  }
  co_return LoadLipFile(*path);
}

TivraShortLip TivraShortLipController::LoadLipFile(const std::filesystem::path& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw std::runtime_error("[TivraShort] cannot read " + filePath.string());
  std::ostringstream text;
  text << in.rdbuf();
  Engine::Result<TivraShortLip> lip = Engine::Json::FromJson<TivraShortLip>(text.str());
  if (!lip) throw std::runtime_error("[TivraShort] " + filePath.filename().string() + ": " + lip.status().ToString());
  // The sorted flag is not part of the JSON record, so without this call FrameAfter would scan
  // from the start at each lookup.
  lip->audioLipData.Index();
  return std::move(*lip);
}

void TivraShortLipController::InitLipBlendshapeIndex(const Engine::SkinnedMeshRenderer* skinRenderer) {
  const Engine::Mesh* mesh = skinRenderer ? skinRenderer->sharedMesh().get() : nullptr;
  // Without a renderer or mesh each index becomes -1, replacing those of an earlier mouth.
  for (std::size_t i = 0; i < kVowelShapes.size(); ++i) aeiou_idx[i] = mesh ? mesh->GetBlendShapeIndex(kVowelShapes[i]) : -1;
}

void TivraShortLipController::ApplyLipFrame(const AudioLipData& lip, float t, Engine::SkinnedMeshRenderer& skinRenderer) {
  const FrameBlendshapeWeights* frame = lip.FrameAfter(t);
  if (!frame || frame->weights.empty()) return;
  // Shapes the mesh lacks are skipped.
  for (int index : aeiou_idx)
    if (index >= 0) skinRenderer.SetBlendShapeWeight(index, frame->weights.front());
}

}  // namespace Plimora
