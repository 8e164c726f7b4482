// A secret room collecting 400 replies of one thread from the dev backend on loopback: the first
// page, then 100 pages of four, one after another from the last to the first, each entry placed
// through the index by reply number, then the sort. The anchor is the same 101 page requests
// awaited in sequence through the client alone: the transport's share of the collection.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/AccountRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/ZurIduzSecretRoom.h"
#include "plimora/core/AppSettings.h"

namespace {

using Plimora::Network::BoardType;
using Plimora::Network::MiboNetworkManager;

constexpr int kReplies = 400;
constexpr int kPerPage = Plimora::ZurIduzSecretRoom::kRepliesPerPage;

// The engine, the dev backend with its default profile, the client signed in to it, and a thread of
// the secret-room board with kReplies replies.
struct Backend {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Plimora::Dev::DevBackend backend;
  int thread = -1;

  Backend() {
    // Every request and reply is logged; the console would be what is measured.
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::SetPersistentDataPath(folder.path());
    (void)Engine::PlayerPrefs::Open(folder.path());
    (void)backend.LoadProfile(Plimora::Dev::DevBackend::DefaultProfileFolder());
    backend.Start();
    const std::string url = backend.BaseUrl();
    (void)Engine::DataFolder(folder.path())
        .WriteFile(std::string(Plimora::AppSettings::kFileName),
                   R"({"productBaseUrl":")" + url + R"(","developBaseUrl":")" + url + R"("})");
    (void)Plimora::AppSettings::Reload();
    Plimora::Network::ReqSignIn user;
    user.password = "devpass01!";
    user.userAccountTypeCode = "7702";
    user.account = "devuser01";
    user.deviceName = "headless";
    user.deviceTypeCode = "1501";
    user.deviceVersionName = "Linux";
    user.appVersionNo = "1.0.0";
    user.appVersionCode = "100";
    MiboNetworkManager& client = MiboNetworkManager::Instance();
    Await(client.SignInV3(user));
    std::optional<std::optional<Plimora::Network::Thread>> made =
        Await(client.CreateThread(BoardType::SercretRoomBoard, "벤치"));
    if (made && *made) thread = (*made)->threadSeqNo;
    for (int i = 0; i < kReplies && thread > 0; ++i)
      Await(client.CreateThreadReply(BoardType::SercretRoomBoard, thread, "댓글 " + std::to_string(i)));
    backend.ClearRecorded();
  }
  ~Backend() {
    backend.Stop();
    Engine::PlayerPrefs::Close();
  }
  template <class T>
  std::optional<T> Await(Engine::Task<T> task) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
      engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
  }
};

Plimora::Network::SecretRoomThread Slot(int thread) {
  Plimora::Network::SecretRoomThread slot;
  slot.threadSeqNo = std::to_string(thread);
  slot.threadTitleName = "벤치";
  return slot;
}

void BM_SecretRoomCollectsFourHundredReplies(benchmark::State& state) {
  Backend fixture;
  if (fixture.thread < 0) return state.SkipWithError("no thread");
  Engine::GameObject* object = Engine::GameObject::Create("Room");
  auto* room = object->AddComponent<Plimora::ZurIduzSecretRoom>();
  room->Init(Slot(fixture.thread));
  int changes = 0;
  room->OnChangeReplyList.Add([&] { ++changes; });
  for (auto _ : state) {
    const int before = changes;
    room->UpdateInfo();
    while (changes == before) {
      fixture.engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (room->AllInfo().size() != kReplies) state.SkipWithError("not every reply");
    state.PauseTiming();
    fixture.backend.ClearRecorded();
    state.ResumeTiming();
  }
  state.counters["replies"] = static_cast<double>(room->AllInfo().size());
}
BENCHMARK(BM_SecretRoomCollectsFourHundredReplies)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The anchor: the same pages awaited one after another through the client, nothing kept.
void BM_FourHundredRepliesPageByPageThroughTheClient(benchmark::State& state) {
  Backend fixture;
  if (fixture.thread < 0) return state.SkipWithError("no thread");
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  for (auto _ : state) {
    int entries = 0;
    benchmark::DoNotOptimize(
        fixture.Await(client.GetThreadReplyListByPage(BoardType::SercretRoomBoard, fixture.thread, 1, kPerPage)));
    for (int page = kReplies / kPerPage; page >= 1; --page) {
      auto replies =
          fixture.Await(client.GetThreadReplyListByPage(BoardType::SercretRoomBoard, fixture.thread, page, kPerPage));
      if (replies && *replies) entries += static_cast<int>((*replies)->threadReplyList.size());
    }
    if (entries != kReplies) state.SkipWithError("not every reply");
    state.PauseTiming();
    fixture.backend.ClearRecorded();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FourHundredRepliesPageByPageThroughTheClient)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
