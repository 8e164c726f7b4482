#include "apps/devbackend/DevBackend.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Plimora::Dev {
namespace {

using namespace std::chrono_literals;

class DevBackendTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(backend.Start()); }

  httplib::Client Client() {
    httplib::Client c("127.0.0.1", backend.Port());
    c.set_read_timeout(5s);
    return c;
  }

  // Serves root/served under "files/", with a file outside it and a link pointing out.
  void ServeTempFiles() {
    root = std::filesystem::path(::testing::TempDir()) / ("devbackend-files-" + std::to_string(backend.Port()));
    std::filesystem::create_directories(root / "served" / "media");
    Write(root / "served" / "media" / "photo.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10) + std::string(100000, 'p'));
    Write(root / "secret.txt", "outside");
    std::filesystem::create_symlink(root / "secret.txt", root / "served" / "link-out");
    backend.ServeFiles("files/", root / "served");
  }
  void TearDown() override {
    if (!root.empty()) std::filesystem::remove_all(root);
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

  DevBackend backend;
  std::filesystem::path root;
};

TEST_F(DevBackendTest, ScriptedEnvelopeReachesTheClient) {
  backend.Script("Account/GetLobbyInfo", Reply::Envelope(200, "ok", {{"userInfo", {{"userStartSpaceCode", "9501"}}}}));
  auto res = Client().Post("/Account/GetLobbyInfo", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
  auto body = nlohmann::json::parse(res->body);
  EXPECT_EQ(body["code"], 200);
  EXPECT_EQ(body["message"], "ok");
  EXPECT_EQ(body["result"]["userInfo"]["userStartSpaceCode"], "9501");
}

TEST_F(DevBackendTest, EachRequestTakesTheNextReplyAndTheLastSticks) {
  backend.Script("Account/Refresh", Reply::Raw("first"));
  backend.Script("Account/Refresh", Reply::Raw("second"));
  auto client = Client();
  auto take = [&] { return client.Post("/Account/Refresh", "", "text/plain")->body; };
  EXPECT_EQ(take(), "first");
  EXPECT_EQ(take(), "second");
  EXPECT_EQ(take(), "second");
  // A new script replaces a sticky reply that has already answered.
  backend.Script("Account/Refresh", Reply::Raw("third"));
  EXPECT_EQ(take(), "third");
  backend.ClearScripts();
  EXPECT_EQ(client.Post("/Account/Refresh", "", "text/plain")->status, 404);
}

TEST_F(DevBackendTest, RecordsUrlEncodedFieldsInOrderWithHeadersAndQuery) {
  backend.Script("Space/SetTown", Reply::Envelope(200, "ok"));
  std::string big(20000, 'x');  // larger than the HTTP library's own form limit
  std::string body = "userSeqNo=1001&nickname=%EA%B0%9C%EB%B0%9C+%26%3D&empty=&password=ab%2Bc%2F%3D%3D&town=" + big;
  httplib::Headers headers = {{"Authorization", "Bearer tok-123"}};
  auto res = Client().Post("/Space/SetTown?page=2", headers, body, "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);

  auto sent = backend.LastRequest("Space/SetTown");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  NameValues expected = {{"userSeqNo", "1001"}, {"nickname", "개발 &="}, {"empty", ""}, {"password", "ab+c/=="}, {"town", big}};
  EXPECT_EQ(sent->form, expected);
  EXPECT_EQ(sent->body, body);
  EXPECT_EQ(sent->Query("page"), "2");
  EXPECT_EQ(sent->Header("authorization"), "Bearer tok-123");
  EXPECT_EQ(sent->BearerToken(), "tok-123");
  EXPECT_FALSE(sent->Header("REMOTE_ADDR"));
}

TEST_F(DevBackendTest, RecordsMultipartTextAndFileParts) {
  backend.Script("Space/CreateTown", Reply::Envelope(200, "ok"));
  std::string bytes("{\"a\":1}\0\x01\xff", 10);
  httplib::MultipartFormDataItems items = {
      {"userSeqNo", "1001", "", ""},
      {"userTownFile", bytes, "usertown.town", "application/octet-stream"},
  };
  auto res = Client().Post("/Space/CreateTown", items);
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);

  auto sent = backend.LastRequest("Space/CreateTown");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("userSeqNo"), "1001");
  ASSERT_EQ(sent->files.size(), 1u);
  const FilePart* file = sent->File("userTownFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->filename, "usertown.town");
  EXPECT_EQ(file->contentType, "application/octet-stream");
  EXPECT_EQ(file->bytes, bytes);
}

TEST_F(DevBackendTest, FaultsAsTheClientSeesThem) {
  struct Case {
    const char* name;
    Reply reply;
    bool answered;  // false: the client gets no response at all
    int status;
    bool jsonBody;
  };
  const Case cases[] = {
      {"http 500", Reply::HttpError(500, 500, "internal"), true, 500, true},
      {"not json", Reply::NotJson(), true, 200, false},
      {"closed without reply", Reply::Drop(), false, 0, false},
      {"slower than the client", Reply::Envelope(200, "late").WithDelay(1500ms), false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    backend.Script("Account/GetLobbyInfo", c.reply);
    auto client = Client();
    client.set_read_timeout(300ms);
    auto res = client.Post("/Account/GetLobbyInfo", "", "application/x-www-form-urlencoded");
    EXPECT_EQ(bool(res), c.answered) << httplib::to_string(res.error());
    if (res) {
      EXPECT_EQ(res->status, c.status);
      EXPECT_EQ(nlohmann::json::accept(res->body), c.jsonBody);
    }
    EXPECT_TRUE(backend.LastRequest("Account/GetLobbyInfo")) << "faults still record the request";
  }
}

TEST_F(DevBackendTest, StopCutsASlowReplyShort) {
  backend.Script("Account/GetLobbyInfo", Reply::Envelope(200, "late").WithDelay(30s));
  auto pending = std::async(std::launch::async, [port = backend.Port()] {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(60s);
    return bool(c.Post("/Account/GetLobbyInfo", "", "text/plain"));
  });
  ASSERT_TRUE(backend.WaitForRequest("Account/GetLobbyInfo", 5s));
  auto started = std::chrono::steady_clock::now();
  backend.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  EXPECT_FALSE(pending.get()) << "the held request is dropped, not answered";
  EXPECT_FALSE(backend.IsRunning());
}

TEST_F(DevBackendTest, StopDoesNotWaitForIdleKeepAliveConnections) {
  backend.Script("a", Reply::Raw("x"));
  auto client = Client();
  client.set_keep_alive(true);
  ASSERT_TRUE(client.Post("/a", "", "text/plain"));
  auto started = std::chrono::steady_clock::now();
  backend.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

TEST_F(DevBackendTest, WaitForRequestSeesARequestFromAnotherThreadOrTimesOut) {
  EXPECT_FALSE(backend.WaitForRequest("Account/SignInV3", 50ms));
  backend.Script("Account/SignInV3", Reply::Envelope(200, "ok"));
  std::thread sender([port = backend.Port()] {
    std::this_thread::sleep_for(50ms);
    httplib::Client("127.0.0.1", port).Post("/Account/SignInV3", "uuid=u1", "application/x-www-form-urlencoded");
  });
  auto sent = backend.WaitForRequest("Account/SignInV3", 5s);
  sender.join();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("uuid"), "u1");
  EXPECT_EQ(backend.Requests("Account/SignInV3").size(), 1u);
  backend.ClearRecorded();
  EXPECT_TRUE(backend.Requests("Account/SignInV3").empty());
}

TEST_F(DevBackendTest, DownloadsAFileWithItsLength) {
  ServeTempFiles();
  auto res = Client().Get("/files/media/photo.png", {{"Authorization", "Bearer tok"}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body.size(), 100010u);
  EXPECT_EQ(res->body.substr(0, 4), "\x89PNG");
  EXPECT_EQ(res->get_header_value("Content-Length"), "100010");
  EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(backend.LastRequest("files/media/photo.png")->BearerToken(), "tok");
}

TEST_F(DevBackendTest, RefusesPathsThatLeaveTheFolder) {
  ServeTempFiles();
  struct Case {
    const char* target;
    int status;
  };
  const Case cases[] = {
      {"/files/../secret.txt", 403},       {"/files/%2e%2e/secret.txt", 403}, {"/files/media/..%2F..%2Fsecret.txt", 403},
      {"/files//etc/passwd", 403},         {"/files/link-out", 403},          {"/files/media%5C..%5C..%5Csecret.txt", 403},
      {"/files/media/missing.png", 404},   {"/files/", 403},
  };
  auto client = Client();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    auto res = client.Get(c.target);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status);
    EXPECT_EQ(res->body.find("outside"), std::string::npos);
  }
}

// A client that opens a request and sends its head a byte at a time, as long as the server keeps the
// connection; answers whether the server cut it before the bytes ran out.
bool TrickleHead(int port, int bytes, std::chrono::milliseconds pace, std::atomic<int>& begun) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool cut = false;
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
    const char head[] = "POST /a HTTP/1.1\r\nHost: x\r\nX-Slow: ";
    send(fd, head, sizeof head - 1, MSG_NOSIGNAL);
    ++begun;
    for (int i = 0; i < bytes && !cut; ++i) {
      char probe;
      cut = recv(fd, &probe, 1, MSG_DONTWAIT) == 0 || send(fd, "x", 1, MSG_NOSIGNAL) != 1;
      // The pace of the trickle; not a wait for anything.
      std::this_thread::sleep_for(pace);
    }
  }
  close(fd);
  return cut;
}

// A hundred clients trickling their heads used to hold all the workers, so that nobody else was answered
// for as long as they went on.
TEST_F(DevBackendTest, SlowClientsNeitherHoldTheWorkersNorStay) {
  backend.Stop();
  DevBackend::Limits limits;
  limits.headDeadline = 500ms;
  backend.SetLimits(limits);
  ASSERT_TRUE(backend.Start());
  backend.Script("a", Reply::Raw("x"));
  constexpr int kSlow = 100;
  std::atomic<int> cut{0}, begun{0};
  std::vector<std::thread> slow;
  for (int i = 0; i < kSlow; ++i)
    slow.emplace_back([&] { cut += TrickleHead(backend.Port(), 60, 100ms, begun); });
  while (begun < kSlow) std::this_thread::yield();
  auto client = Client();
  auto asked = std::chrono::steady_clock::now();
  auto reply = client.Post("/a", "", "text/plain");
  auto took = std::chrono::steady_clock::now() - asked;
  for (auto& t : slow) t.join();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_LT(took, 2s) << "a request beside the slow ones";
  EXPECT_EQ(cut, kSlow) << "each trickling head is cut at its deadline";
}

// Three large posts used to stay in memory, whatever their size.
TEST_F(DevBackendTest, BodiesAreCappedAndTheRecordedRequestsBounded) {
  backend.Stop();
  DevBackend::Limits limits;
  limits.maxBodyBytes = 1024 * 1024;
  limits.recordedBytes = 4 * 1024 * 1024;
  backend.SetLimits(limits);
  ASSERT_TRUE(backend.Start());
  backend.Script("upload", Reply::Raw("ok"));
  auto client = Client();
  auto tooLarge = client.Post("/upload", std::string(2 * 1024 * 1024, 'b'), "application/octet-stream");
  // The refusal may reach the client before it has sent the whole body, or the close may.
  if (tooLarge) {
    EXPECT_EQ(tooLarge->status, 413);
  }
  EXPECT_TRUE(backend.Requests("upload").empty()) << "a body past the cap is not kept";
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(client.Post("/upload", std::string(900 * 1024, 'a' + i), "application/octet-stream"));
  std::size_t held = 0;
  auto recorded = backend.Requests("upload");
  for (const auto& r : recorded) held += r.Bytes();
  EXPECT_LE(held, limits.recordedBytes);
  ASSERT_FALSE(recorded.empty());
  EXPECT_EQ(recorded.back().body[0], 'a' + 9) << "the newest are kept";
}

}  // namespace
}  // namespace Plimora::Dev
