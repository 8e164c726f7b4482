#include "plimora/lobby/ProfileDataGroup.h"

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"

namespace Plimora {
namespace {

// A face on a coloured ground, the hue turning with the index, so that every picture differs.
std::shared_ptr<Engine::Texture2D> Picture(int index) {
  const int size = ProfileDataGroup::kPictureSize;
  auto texture = std::make_shared<Engine::Texture2D>(size, size, Engine::TextureFormat::RGBA32, false);
  texture->SetName("Profile" + std::to_string(index + 1));
  const Engine::Color ground =
      Engine::Color::HSVToRGB(static_cast<float>(index) / ProfileDataGroup::kPictureCount, 0.45f, 0.95f);
  const Engine::Color face(1.0f, 0.93f, 0.85f, 1);
  const float centre = size / 2.0f, radius = size * 0.32f;
  std::vector<Engine::Color> pixels(static_cast<std::size_t>(size) * size, ground);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = x - centre, dy = y - centre;
      if (dx * dx + dy * dy <= radius * radius) pixels[static_cast<std::size_t>(y) * size + x] = face;
    }
  texture->SetPixels(pixels);
  texture->Apply(false);
  return texture;
}

}  // namespace

void ProfileDataGroup::Register() {
  Engine::Resources::RegisterAsset(kPath, [] {
    auto group = std::make_shared<ProfileDataGroup>();
    group->SetName("ProfileDataGroup");
    for (int i = 0; i < kPictureCount; ++i) group->ProfileDatas.push_back({Picture(i)});
    return group;
  });
}

}  // namespace Plimora
