// The fixture the photo studio's tests share: a signed-in client on the dev backend, which serves the
// files of a temporary folder under "files/", and small pictures written there. Tests only; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"

namespace Plimora::Testing {

// Colour buckets of a picture, a few per row: a drawn stage has several, a flat picture one.
inline std::set<std::uint32_t> PhotoColours(const Engine::Texture2D& picture) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height(); y += 5)
    for (int x = 0; x < picture.width(); x += 5) {
      const Engine::Color c = picture.GetPixel(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r * 8) << 8 | static_cast<std::uint32_t>(c.g * 8) << 4 |
                     static_cast<std::uint32_t>(c.b * 8));
    }
  return colours;
}

class PhotoTest : public Network::MiboNetworkManagerTest {
 protected:
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
    backend.ServeFiles("files/", served.path());
  }
  std::string Served(const std::string& name) const { return backend.BaseUrl() + "files/" + name; }
  // A one-colour PNG picture of the size under the served files.
  void ServePicture(const std::string& name, int width, int height, Engine::Color color) {
    Engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, color);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }

  Engine::TestTempFolder served;
};

}  // namespace Plimora::Testing
