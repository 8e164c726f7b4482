// The fixture the photo studio's tests share: a signed-in client on the dev backend, which serves the
// files of a temporary folder under "files/", and small pictures written there. Tests only; main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"

namespace Plimora::Testing {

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
