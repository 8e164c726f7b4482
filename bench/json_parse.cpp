// Parsing and typed reading of a backend reply: an envelope holding a list of about 10 KB of records,
// texts mostly, as the list endpoints send them. Beside it in the same run: the records read through an
// ordered tree (the way replies were read before they were read in place), and the anchors of a plain
// tree of the JSON library and the fast parser's own DOM.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

struct Post {
  std::string postSeqNo;
  std::string title;
  std::string nickname;
  std::string regDate;
  std::string thumbnailPath;
  int replyCount = 0;
  bool isNotice = false;
  float score = 0;
  std::vector<std::string> tags;
};
// The macro sees only the fields listed, so a field added to the struct must be added here too.
PLIMORA_JSON_RECORD(Post, postSeqNo, title, nickname, regDate, thumbnailPath, replyCount, isNotice, score, tags)

struct PostPage {
  int totalCount = 0;
  std::vector<Post> list;
};
PLIMORA_JSON_RECORD(PostPage, totalCount, list)

struct Reply {
  int code = 0;
  std::string message;
  PostPage result;
};
PLIMORA_JSON_RECORD(Reply, code, message, result)

std::string MakeReply() {
  Reply reply{200, "success", {}};
  // Record 12, for example, gets postSeqNo "100012", nickname "user_84", a date of "2024-05-04",
  // replyCount 36 and a score of about 1.2; it is no notice, since 12 % 10 is 2.
  for (int i = 0; i < 40; ++i) {
    Post p;
    p.postSeqNo = std::to_string(100000 + i);
    p.title = "오늘의 우리 집 꾸미기 " + std::to_string(i);
    p.nickname = "user_" + std::to_string(i * 7);
    // The remainder plus one stays within 1 to 9, so the literal 0 before it makes a two-digit
    // day.
    p.regDate = "2024-05-0" + std::to_string(i % 9 + 1) + " 12:34:56";
    p.thumbnailPath = "/media/thumb/" + std::to_string(i) + ".jpg";
    p.replyCount = i * 3;
    p.isNotice = i % 10 == 0;
    p.score = 0.1f * static_cast<float>(i);
    p.tags = {"home", "가구"};
    reply.result.list.push_back(p);
  }
  // Must match the number of records the loop adds.
  reply.result.totalCount = 40;
  return Engine::Json::ToJson(reply);
}

// Built once before the benchmarks run, so none of them times the making of the text and they
// share the same bytes.
const std::string kReply = MakeReply();

void BM_ParseTree(benchmark::State& state) {
  for (auto _ : state) {
    // The tree lives inside the loop body, so freeing it is timed along with building it.
    Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  // Total bytes over all iterations, from which the library reports a throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ParseTree);

void BM_ParseAndReadRecords(benchmark::State& state) {
  for (auto _ : state) {
    Engine::Result<Reply> reply = Engine::Json::FromJson<Reply>(kReply);
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
  state.counters["reply_bytes"] = static_cast<double>(kReply.size());
}
BENCHMARK(BM_ParseAndReadRecords);

// Does the work of BM_ParseTree plus the conversion into records, so the difference between the
// two is roughly the cost of the conversion.
void BM_ReadRecordsThroughTree(benchmark::State& state) {
  for (auto _ : state) {
    Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(kReply);
    Engine::Result<Reply> reply = Engine::Json::FromValue<Reply>(*tree);
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ReadRecordsThroughTree);

void BM_AnchorPlainTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(kReply));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_AnchorPlainTree);

void BM_AnchorSimdjsonDom(benchmark::State& state) {
  // Kept outside the loop so that its buffers are reused from one parse to the next; root refers
  // into them and is valid only until the next parse.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(kReply).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_AnchorSimdjsonDom);

void BM_WriteRecords(benchmark::State& state) {
  // Read back once before timing starts, so the loop measures writing alone.
  Reply reply = Engine::Json::FromJson<Reply>(kReply).value();
  for (auto _ : state) {
    std::string text = Engine::Json::ToJson(reply);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_WriteRecords);

}  // namespace
