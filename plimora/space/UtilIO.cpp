/*
 * Turns a built scene object into a scene file and back. Save reads the object into XRSpace
 * records, has SceneFile make the text and writes it through DataFolder; Load goes the opposite
 * way and instantiates the records under the context's parent. A failure returns nothing or false,
 * and the context's callback runs only after the work has succeeded.
 */
#include "plimora/space/UtilIO.h"

#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SafePath.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/WholeFile.h"
#include "plimora/space/XRSpace.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {

std::string UtilIO::GetFileExt(FileType type, bool isRaw) {
  switch (type) {
    case FileType::Scene: return isRaw ? "json" : "pls";
    case FileType::Vector: return isRaw ? "svg" : "plf";
  }
  return {};
}

// Null when root carries no XRSpaceStructure; Save then stops before it writes a file.
std::shared_ptr<XRSpace> UtilIO::serializeIndoorSpace(const std::filesystem::path& dir, const Engine::GameObject& root) {
  const auto* component = root.GetComponent<XRSpaceStructure>();
  if (component == nullptr) return nullptr;
  return std::make_shared<XRSpace>(dir, *component);
}

std::optional<std::string> UtilIO::Save(SaveContext& context, const std::string& fileName) {
  if (context.dir.empty() || !context.xrSpace) {
    Engine::Debug::LogWarning("fail to save the IndoorSpace");
    return std::nullopt;
  }
  std::shared_ptr<XRSpace> space = serializeIndoorSpace(context.dir, *context.xrSpace);
  if (!space) return std::nullopt;
  // A missing key and an empty one both mean plain JSON. The same flag picks the text form and the
  // extension, so the two cannot disagree.
  const bool raw = !context.encryptionKey || context.encryptionKey->empty();
  const std::string text = SceneFile::ToText(*space, raw ? std::string_view() : *context.encryptionKey);
  const std::string name = fileName + "." + GetFileExt(FileType::Scene, raw);
  if (Engine::Status written = Engine::DataFolder(context.dir).WriteFile(name, text); !written.ok()) {
    Engine::Debug::LogWarning("fail to save the IndoorSpace: " + written.ToString());
    return std::nullopt;
  }
  if (context.OnSave) context.OnSave(context);
  return context.dir + "/" + name;
}

bool UtilIO::Load(const std::shared_ptr<LoadContext>& context) {
  if (context->dir.empty() || context->file.empty()) {
    Engine::Debug::LogWarning("fail to load: wrong path");
    return false;
  }
  Engine::Result<std::string> text = Engine::DataFolder(context->dir).ReadFile(context->file);
  if (!text) {
    Engine::Debug::LogWarning("fail to load: empty json");
    return false;
  }
  // The view points into the context's own string, which stays alive during the parse because the
  // caller holds the context.
  std::optional<std::string_view> key;
  if (context->encryptionKey) key = *context->encryptionKey;
  Engine::Result<XRSpace> space = SceneFile::FromText(*text, key);
  if (!space) {
    // The wrong-form message is logged unchanged; other failures get the "fail to load" prefix and
    // the full status.
    Engine::Debug::LogWarning(space.status().message() == "warning to load: wrong form"
                                  ? space.status().message()
                                  : "fail to load: " + space.status().ToString());
    return false;
  }
  // The order matters: the objects are built and the context is marked before TryOnLoad can look
  // at either.
  space->Instantiate(context, context->parent ? context->parent->transform() : nullptr);
  context->MarkBuilt();
  if (context->TryOnLoad) context->TryOnLoad(*context);
  return true;
}

bool UtilIO::IsReadableScene(std::string_view text) { return SceneFile::IsReadableScene(text); }

bool UtilIO::IsReadableVector(std::string_view text) {
  constexpr std::size_t kHead = 100;
  // The whole word has to lie in the first 100 bytes, so it can start at index 94 at the latest; a
  // text of 99 bytes is refused whatever it holds.
  return text.size() >= kHead && text.substr(0, kHead).find("pspace") != std::string_view::npos;
}

std::shared_ptr<Engine::Texture2D> UtilIO::LoadTextureFile(const std::filesystem::path& path) {
  Engine::Result<FileBytes> bytes = WholeFile::Read(path);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  if (!texture->LoadImage(bytes->bytes())) return nullptr;
  return texture;
}

std::string UtilIO::GetRandomWords(int length) {
  // Seeded once, at the first call; later calls continue the sequence instead of restarting it.
  static std::minstd_rand generator(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Both ends are included, hence size() - 1: the 44 characters have indices 0 to 43.
  std::uniform_int_distribution<std::size_t> pick(0, RANDOM_CHARS.size() - 1);
  std::string words;
  for (int i = 0; i < length; ++i) words.push_back(RANDOM_CHARS[pick(generator)]);
  return words;
}

}  // namespace ZARARezaz
