// A screen change fanned out over a session of 20 clients on loopback: the app's client hosts and
// puts a new picture on its home screen through the media service; the service's screen call
// reaches every client (the app's own and 19 other phones, each a runner of this process on an
// in-process realtime server), and each refreshes the visited user's list from the dev backend and
// tells its screens. Timed: from the upload to the last client telling its screens, with the app's
// home screen showing the new picture. Counted: the list refreshes one upload causes. The anchor is
// the same upload by a guest, which stays on its own device: the upload, one refresh, one screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace {

using Plimora::SessionManager;
using Plimora::SpaceState;

constexpr int kClients = 20;
constexpr const char* kListPath = "Asset/GetMyMediaAssetList";

// The session fixture of the media tests, set up once and kept to the end of the process.
class FanOutSession : public Plimora::Testing::SessionObjectsTest {
 public:
  void TestBody() override {}

  bool Build() {
    Engine::Debug::SetConsoleEnabled(false);
    SetUp();
    SignInWith(Plimora::AvatarSave{});
    shelf.Serve(backend, served.path());
    SessionManager::Instance()->SetHostUserSeqNo(-1);
    std::vector<Engine::NetworkRunner*> runners{JoinApp()};
    for (int peer = 1; peer < kClients; ++peer) runners.push_back(JoinPeer(7100 + peer));
    for (Engine::NetworkRunner* runner : runners)
      if (!runner || !OnlyOn<Plimora::SessionGuestManager>(runner)) return false;
    media = Plimora::MediaAssetManager::Instance();
    media->updateMediaAssetEvent.Add([this](const Plimora::Network::MediaData& m) { ++heard[m.assetVersionNo]; });
    if (!Await(media->GetMyMediaAssetList(SpaceState::MiboHome))) return false;
    Plimora::MediaScreenBlueprints::Register();
    screen = Plimora::MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::MiboHome, 1);
    const std::vector<std::uint8_t> png = Engine::Texture2D(4, 4).EncodeToPNG();
    picture = served.path() / "picture.png";
    Engine::TestTempFolder::Write(picture, std::string(png.begin(), png.end()));
    return screen != nullptr;
  }

  // One upload, ticked until every client that should has told its screens and the home screen
  // shows the new version. False when that does not happen within the budget.
  bool Upload(SessionManager::SessionMode mode, int clients) {
    SessionManager::Instance()->SetMode(mode);
    Engine::Task<std::optional<Plimora::Network::MediaData>> upload =
        media->UpdateImageToServer(picture.string(), SpaceState::MiboHome, 1, false);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Reached(upload, clients)) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Frames(1);
      std::this_thread::yield();
    }
    return true;
  }
  std::size_t Refreshes() const { return backend.Requests(kListPath).size(); }
  void ForgetRequests() { backend.ClearRecorded(); }

 private:
  bool Reached(Engine::Task<std::optional<Plimora::Network::MediaData>>& upload, int clients) {
    if (!upload.IsCompleted()) return false;
    const std::optional<Plimora::Network::MediaData>& made = upload.Result();
    if (!made) return false;
    const std::optional<Plimora::Network::MediaData>& shown = screen->mediaData();
    return heard[made->assetVersionNo] >= clients && shown && shown->assetVersionNo == made->assetVersionNo &&
           screen->ScreenContent() == Plimora::AssetTypeCode::Image;
  }

  Plimora::Testing::MediaShelf shelf;
  Plimora::MediaAssetManager* media = nullptr;
  Plimora::MediaScreen* screen = nullptr;
  std::filesystem::path picture;
  std::map<int, int> heard;  // events per asset version
};

FanOutSession* TheSession() {
  static FanOutSession* session = [] {
    auto* built = new FanOutSession;
    return built->Build() ? built : nullptr;
  }();
  return session;
}

void RunUploads(benchmark::State& state, SessionManager::SessionMode mode, int clients) {
  FanOutSession* session = TheSession();
  if (!session) {
    state.SkipWithError("the session did not assemble");
    return;
  }
  // The first upload puts the asset on the screen; the timed ones replace it. The first few also
  // open the loopback connections the clients then keep: opened 20 at once, some wait out a
  // dropped connect, which says nothing about the fan-out.
  for (int warm = 0; warm < 3; ++warm) {
    if (!session->Upload(mode, clients)) {
      state.SkipWithError("a first upload did not arrive");
      return;
    }
  }
  std::size_t refreshes = 0;
  for (auto _ : state) {
    session->ForgetRequests();
    if (!session->Upload(mode, clients)) {
      state.SkipWithError("an upload did not reach every client");
      return;
    }
    refreshes += session->Refreshes();
  }
  state.counters["clients"] = clients;
  state.counters["refreshes_per_upload"] =
      static_cast<double>(refreshes) / static_cast<double>(state.iterations());
}

// The host's upload: its own refresh, then one on each of the 20 clients the call reaches.
void BM_HostUploadReachesTwentyClients(benchmark::State& state) {
  RunUploads(state, SessionManager::SessionMode::Host, 1 + kClients);
}
BENCHMARK(BM_HostUploadReachesTwentyClients)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_AnchorGuestUploadStaysLocal(benchmark::State& state) {
  RunUploads(state, SessionManager::SessionMode::Guest, 1);
}
BENCHMARK(BM_AnchorGuestUploadStaysLocal)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
