// What the studio's tests and benchmark share: the studio's templates, and a downloaded default
// bundle with the clips "GlimmetAnimations/idle" and "Happy_03", the object "Food/rice" (a blue
// block at an offset, with one sound effect), "Food/plain" (a template without the object
// component), the emotion effect "Happy" and the music "Happy_01"; the catalogue's tops 1 and 2 are
// red and green blocks, so that a picture shows which one the avatar wears. Tests only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/photo/emoji/GlimmetObject.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora::EmojiTesting {

inline const Engine::Color32 kTop1(200, 40, 40, 255), kTop2(40, 200, 40, 255), kRice(40, 40, 200, 255);

inline void AddStudioCube(Engine::GameObject& root, Engine::Color32 color, Engine::Vector3 size) {
  Engine::GameObject* block = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
  block->transform()->SetParent(root.transform(), false);
  block->transform()->SetLocalScale(size);
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
  material->SetColor("_Color", Engine::Color(color));
  block->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

inline Engine::BundleFile::Asset StudioClipAsset(std::string_view path) {
  const std::string json = R"({"frameRate": 30, "wrapMode": "Loop", "curves": []})";
  return {ResourceManager::GetKey(path, ".anim").first, Engine::AssetKind::Animation,
          Engine::Bytes(json.begin(), json.end())};
}

// False when the bundle does not load.
inline bool AddStudioContent() {
  Testing::RegisterCatalogue();
  Engine::Blueprints::Register("Catalogue/Top1", [](Engine::GameObject& root) { AddStudioCube(root, kTop1, {0.8f, 0.8f, 0.4f}); });
  Engine::Blueprints::Register("Catalogue/Top2", [](Engine::GameObject& root) { AddStudioCube(root, kTop2, {0.8f, 0.8f, 0.4f}); });
  Engine::Blueprints::Register("Test/Rice", [](Engine::GameObject& root) {
    root.AddComponent<GlimmetObject>()->itemFXSoundNames = {"Eat"};
    root.transform()->SetLocalPosition({0.6f, 0.1f, -0.5f});
    root.transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    AddStudioCube(root, kRice, {0.4f, 0.4f, 0.4f});
  });
  Engine::Blueprints::Register("Test/Sparkle", [](Engine::GameObject& root) { root.AddComponent<GlimmetObject>(); });
  Engine::Blueprints::Register("Test/NoComponent", [](Engine::GameObject&) {});
  GlimmetStudio::RegisterBlueprints();

  Engine::BundleFile::Contents contents;
  contents.bundle = "resources_default";
  contents.assets = {StudioClipAsset("GlimmetAnimations/idle"), StudioClipAsset("GlimmetAnimations/Happy_03")};
  const auto blueprint = [](std::string_view path, std::string builder) {
    return Engine::BundleBlueprint{ResourceManager::GetKey(path, ".blueprint").first, std::move(builder)};
  };
  contents.blueprints = {blueprint("Blueprints/GlimmetObject/Food/rice", "Test/Rice"),
                         blueprint("Blueprints/GlimmetObject/Food/plain", "Test/NoComponent"),
                         blueprint("Blueprints/GlimmetEmotion/Happy", "Test/Sparkle")};
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
  if (!bundle.ok()) return false;
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *bundle);
  ResourceManager::TEST_AddBundleAsset(BundleTypes::Default, ResourceManager::GetKey("Sound/FX/Happy_01", ".wav").first,
                                       Engine::AudioClip::Create("Happy_01", 4410, 1, 44100));
  return true;
}

}  // namespace Plimora::EmojiTesting
