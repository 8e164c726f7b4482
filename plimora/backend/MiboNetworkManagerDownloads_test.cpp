#include <gtest/gtest.h>

#include "engine/audio/AudioCodec.h"
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/MiboNetworkManagerTyped.h"
#include "plimora/backend/WebRequestException.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

struct Town {
  std::string name;
  int level = 0;
};
PLIMORA_JSON_RECORD(Town, name, level)

std::string Wav() {
  auto clip = Engine::AudioClip::Create("tone", 800, 1, 8000);
  return std::string(Engine::AsText(*Engine::AudioCodec::Encode(*clip, Engine::AudioFileFormat::Wav)));
}

TEST_F(MiboNetworkManagerTest, TheBearerTokenGoesOnlyToTheBackendsOwnOrigin) {
  SignIn();
  Plimora::Dev::DevBackend elsewhere;
  ASSERT_TRUE(elsewhere.Start());
  const std::string town = R"({"name":"우리 마을","level":3})";
  backend.Script("files/town.json", Reply::Raw(town, "application/json"));
  elsewhere.Script("files/town.json", Reply::Raw(town, "application/json"));

  std::optional<Town> own = Await(Client().RequestObject<Town>(backend.BaseUrl() + "files/town.json"));
  ASSERT_TRUE(own);
  EXPECT_EQ(own->name, "우리 마을");
  EXPECT_EQ(backend.LastRequest("files/town.json")->BearerToken(), User().accessToken());

  // An address taken from server or user data that names another server gets no header at all.
  ASSERT_TRUE(Await(Client().RequestObject<Town>(elsewhere.BaseUrl() + "files/town.json")));
  auto foreign = elsewhere.LastRequest("files/town.json");
  ASSERT_TRUE(foreign);
  EXPECT_FALSE(foreign->Header("Authorization"));
}

TEST_F(MiboNetworkManagerTest, DownloadFailuresLogCallBackAndYieldNothing) {
  backend.Script("files/missing.json", Reply::HttpError(404, 404, "no such file"));
  backend.Script("files/broken.json", Reply::NotJson());
  backend.Script("files/broken.png", Reply::Raw("not an image", "image/png"));
  int calledBack = 0;
  OnErrorAction onError = [&] { ++calledBack; };
  Engine::LogCapture log;
  EXPECT_FALSE(Await(Client().RequestObject<Town>(backend.BaseUrl() + "files/missing.json", onError)));
  EXPECT_TRUE(log.Contains(LogType::Error, "404"));
  EXPECT_FALSE(Await(Client().RequestObject<Town>(backend.BaseUrl() + "files/broken.json", onError)));
  EXPECT_FALSE(Await(Client().RequestTexture(backend.BaseUrl() + "files/broken.png", onError)));
  EXPECT_FALSE(Await(Client().RequestFile(backend.BaseUrl() + "files/missing.json", folder.path() / "x.json", onError)));
  EXPECT_EQ(calledBack, 4);
  EXPECT_EQ(log.Count(LogType::Error), 4);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.json"));
}

TEST_F(MiboNetworkManagerTest, RequestFileReplacesAnExistingFile) {
  const std::filesystem::path target = folder.path() / "home.json";
  Engine::TestTempFolder::Write(target, "old contents");
  backend.Script("files/home.json", Reply::Raw(R"({"rooms":2})", "application/json"));
  EXPECT_TRUE(Await(Client().RequestFile(backend.BaseUrl() + "files/home.json", target)));
  EXPECT_EQ(Engine::TestTempFolder::Read(target), R"({"rooms":2})");
}

TEST_F(MiboNetworkManagerTest, ImagesAndAudioAreDecoded) {
  Engine::Texture2D red(3, 2);
  red.SetPixels(std::vector<Engine::Color>(6, Engine::Color(1, 0, 0, 1)));
  std::vector<std::uint8_t> png = red.EncodeToPNG();
  backend.Script("files/red.png", Reply::Raw(std::string(png.begin(), png.end()), "image/png"));
  backend.Script("files/tone.wav", Reply::Raw(Wav(), "audio/wav"));

  std::shared_ptr<Engine::Texture2D> texture = Await(Client().RequestTexture(backend.BaseUrl() + "files/red.png"));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  std::shared_ptr<Engine::AudioClip> clip = Await(Client().RequestAudioClip(backend.BaseUrl() + "files/tone.wav"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 800);
}

TEST_F(MiboNetworkManagerTest, GetAudioClipGoesUnauthenticatedWithItsOwnTimeout) {
  SignIn();
  backend.Script("voice/ok.wav", Reply::Raw(Wav(), "audio/wav"));
  backend.Script("voice/slow.wav", Reply::Raw(Wav(), "audio/wav").WithDelay(3s));
  Engine::LogCapture log;
  std::vector<std::exception_ptr> errors;
  OnErrorWithException onError = [&](std::exception_ptr e) { errors.push_back(e); };

  EXPECT_TRUE(Await(Client().GetAudioClip(backend.BaseUrl() + "voice/ok.wav", 10, onError)));
  EXPECT_TRUE(log.Contains(LogType::Log, "Success"));
  EXPECT_FALSE(backend.LastRequest("voice/ok.wav")->Header("Authorization"));

  auto slow = Client().GetAudioClip(backend.BaseUrl() + "voice/slow.wav", 1, onError);
  ASSERT_TRUE(TickUntil([&] { return slow.IsCompleted(); }, 2500ms)) << "the 1 s time-out did not end it";
  EXPECT_FALSE(slow.Result());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(errors[0]), WebRequestException);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace Plimora::Network
