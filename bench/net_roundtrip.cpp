// Round trip of a small form POST to the dev backend over loopback with a kept-alive connection:
// through the engine's client (transfer thread, hand-over to the main thread, frames ticked until the
// outcome arrives) against the same POST through bare libcurl easy calls reusing one handle. The
// counters give the slowest and the 99th-percentile round trip, to show no request waits on Nagle's
// algorithm and delayed ACKs (~40 ms).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "apps/devbackend/DevBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/net/WebRequest.h"

namespace {

using Clock = std::chrono::steady_clock;
using Plimora::Dev::Reply;

constexpr const char* kPath = "Account/GetLobbyInfo";

Engine::WebForm Form() {
  Engine::WebForm form;
  form.AddField("userSeqNo", "1042");
  form.AddField("nickname", "홍길동");
  form.AddField("appTypeCode", "1501");
  return form;
}

struct Backend {
  Backend() {
    backend.Start();
    backend.Script(kPath, Reply::Envelope(200, "ok", {{"userStartSpaceCode", "9501"}}));
  }
  std::string Url() const { return backend.BaseUrl() + kPath; }
  Plimora::Dev::DevBackend backend;
};

void ReportLatencies(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
  state.counters["req_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineClientFormPost(benchmark::State& state) {
  Engine::Debug::SetDetailedTraces(false);
  Engine::TestEngine engine;
  Backend backend;
  const std::string url = backend.Url();
  const Engine::WebForm form = Form();
  std::vector<double> micros;
  micros.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = Clock::now();
    auto request = Engine::WebRequest::Post(url, form);
    request.Send();
    while (!request.isDone()) Engine::Tick();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (request.response().responseCode != 200) {
      state.SkipWithError(request.response().error.c_str());
      break;
    }
  }
  ReportLatencies(state, micros);
}
BENCHMARK(BM_EngineClientFormPost)->MinTime(2.0)->UseRealTime();

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

void BM_BareCurlFormPost(benchmark::State& state) {
  Backend backend;
  const std::string url = backend.Url();
  const std::string body = Form().UrlEncoded();
  std::string reply;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  std::vector<double> micros;
  micros.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = Clock::now();
    reply.clear();
    CURLcode rc = curl_easy_perform(easy);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (rc != CURLE_OK || status != 200) {
      state.SkipWithError(curl_easy_strerror(rc));
      break;
    }
  }
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
  ReportLatencies(state, micros);
}
BENCHMARK(BM_BareCurlFormPost)->MinTime(2.0)->UseRealTime();

}  // namespace
