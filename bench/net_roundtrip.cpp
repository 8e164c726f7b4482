// Round trip of a small form POST over loopback with a kept-alive connection, against a plain
// cpp-httplib server answering a fixed reply: through the engine's client (transfer thread, hand-over
// to the main thread, frames ticked until the outcome arrives) beside bare libcurl driving the same
// POST through its multi interface (the engine's transfer thread without the engine), and through
// reused easy calls. The counters give the slowest and the 99th-percentile round trip, to show no
// request waits on Nagle's algorithm and delayed ACKs (~40 ms).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequest.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPath = "/Account/GetLobbyInfo";
constexpr const char* kReply = R"({"code":200,"message":"ok","result":{"userStartSpaceCode":"9501"}})";

Engine::WebForm Form() {
  Engine::WebForm form;
  form.AddField("userSeqNo", "1042");
  form.AddField("nickname", "홍길동");
  form.AddField("appTypeCode", "1501");
  return form;
}

struct Server {
  Server() {
    // The library's default closes a connection after five requests; here every round trip is kept alive.
    http.server().set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    http.server().Post(kPath, [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kReply, "application/json");
    });
    if (!http.Start()) std::abort();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(http.port()) + kPath; }
  Engine::TestHttpServer http;
};

void ReportLatencies(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
  state.counters["req_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineClientFormPost(benchmark::State& state) {
  Engine::Debug::SetDetailedTraces(false);
  Engine::TestEngine engine;
  Server server;
  const std::string url = server.Url();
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

// One easy handle set up as the engine sets one up for a form POST.
CURL* FormPost(const std::string& url, const std::string& body, curl_slist* headers, std::string& reply) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  return easy;
}

bool Succeeded(benchmark::State& state, CURL* easy, CURLcode rc) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (rc == CURLE_OK && status == 200) return true;
  state.SkipWithError(curl_easy_strerror(rc));
  return false;
}

void BM_BareCurlMultiFormPost(benchmark::State& state) {
  Server server;
  const std::string body = Form().UrlEncoded();
  std::string reply;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  CURL* easy = FormPost(server.Url(), body, headers, reply);
  CURLM* multi = curl_multi_init();
  std::vector<double> micros;
  micros.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = Clock::now();
    reply.clear();
    curl_multi_add_handle(multi, easy);
    CURLcode rc = CURLE_OK;
    for (int running = 1; running > 0;) {
      curl_multi_perform(multi, &running);
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg == CURLMSG_DONE) rc = msg->data.result;
    }
    curl_multi_remove_handle(multi, easy);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (!Succeeded(state, easy, rc)) break;
  }
  curl_multi_cleanup(multi);
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
  ReportLatencies(state, micros);
}
BENCHMARK(BM_BareCurlMultiFormPost)->MinTime(2.0)->UseRealTime();

void BM_BareCurlEasyFormPost(benchmark::State& state) {
  Server server;
  const std::string body = Form().UrlEncoded();
  std::string reply;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  CURL* easy = FormPost(server.Url(), body, headers, reply);
  std::vector<double> micros;
  micros.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = Clock::now();
    reply.clear();
    CURLcode rc = curl_easy_perform(easy);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (!Succeeded(state, easy, rc)) break;
  }
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
  ReportLatencies(state, micros);
}
BENCHMARK(BM_BareCurlEasyFormPost)->MinTime(2.0)->UseRealTime();

}  // namespace
