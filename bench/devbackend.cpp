// Round trips through the dev backend over one keep-alive loopback connection.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "apps/devbackend/DevBackend.h"

namespace {

using Plimora::Dev::DevBackend;
using Plimora::Dev::Reply;

// Takes the port from the backend, so callers start the backend first. Without `set_tcp_nodelay`,
// small requests could be held back to be sent together, and that wait would be measured.
httplib::Client KeepAliveClient(const DevBackend& backend) {
  httplib::Client client("127.0.0.1", backend.Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  return client;
}

void BM_ScriptedEnvelope(benchmark::State& state) {
  DevBackend backend;
  backend.Script("Account/GetLobbyInfo", Reply::Envelope(200, "ok", {{"userInfo", {{"userStartSpaceCode", "9501"}}}}));
  backend.Start();
  auto client = KeepAliveClient(backend);
  std::string form = "userSeqNo=1001&pageNo=1&itemCountPage=20";
  for (auto _ : state) {
    auto res = client.Post("/Account/GetLobbyInfo", form, "application/x-www-form-urlencoded");
    // `res` is empty when no answer came, so it is tested before its status is read.
    if (!res || res->status != 200) state.SkipWithError("request failed");
    // The log keeps every request; a long run would measure its growth instead.
    if (state.iterations() % 4096 == 0) backend.ClearRecorded();
  }
}
// The calling thread mostly waits for the server, so its CPU time would understate a round trip;
// wall time is used.
BENCHMARK(BM_ScriptedEnvelope)->UseRealTime();

void BM_ProfileLobbyInfoWithToken(benchmark::State& state) {
  DevBackend backend;
  backend.LoadProfile(DevBackend::DefaultProfileFolder());
  backend.Start();
  auto client = KeepAliveClient(backend);
  // A token the profile did not issue still walks the whole guard.
  httplib::Headers headers = {{"Authorization", "Bearer not-issued"}};
  for (auto _ : state) {
    auto res = client.Post("/Account/GetLobbyInfo", headers, "", "application/x-www-form-urlencoded");
    // Only a missing answer counts as a failure here. The status is left unchecked because the
    // token is not one the profile issued.
    if (!res) state.SkipWithError("request failed");
    if (state.iterations() % 4096 == 0) backend.ClearRecorded();
  }
}
BENCHMARK(BM_ProfileLobbyInfoWithToken)->UseRealTime();

void BM_StaticDownload(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "devbackend-bench-files";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the first download.
  std::ofstream(folder / "bundle", std::ios::binary) << std::string(std::size_t(state.range(0)), 'b');
  DevBackend backend;
  backend.ServeFiles("files/", folder);
  backend.Start();
  auto client = KeepAliveClient(backend);
  for (auto _ : state) {
    auto res = client.Get("/files/bundle");
    // Comparing the size keeps a cut-off or error body from counting as a download.
    if (!res || res->body.size() != std::size_t(state.range(0))) state.SkipWithError("download failed");
    if (state.iterations() % 4096 == 0) backend.ClearRecorded();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
  std::filesystem::remove_all(folder);
}
// The sizes are 65,536 bytes (64 KiB) and 4,194,304 bytes (4 MiB).
BENCHMARK(BM_StaticDownload)->Arg(64 << 10)->Arg(4 << 20)->UseRealTime();

}  // namespace
