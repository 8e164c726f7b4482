/*
 * Covers downloads that go straight to a file, and the progress figures of downloads and uploads.
 * The fixture serves one temporary folder through the dev backend and uses a second as the target,
 * next to a small server whose reply breaks off early. The file tests run a request to its end and
 * then compare both the target's content and the names in its folder, so a stray partial file
 * shows up as well as a damaged one. The progress tests start slow servers of their own and take
 * one reading per tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestTesting.h"

namespace Engine {
namespace {

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The cast keeps
// the low eight bits of each number, so zeros and line ends turn up among the bytes, and a
// transfer that treated them as text would change them.
std::string RandomBytes(std::size_t n) {
  std::mt19937 random(1234);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

class WebRequestDownloadTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    backend.ServeFiles("files/", served.path());
    // A reply that promises 100,000 bytes and stops after 1,000.
    cut.server().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100000, "application/octet-stream",
                               [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // The first call comes with offset 0 and writes 1,000 bytes. The
                                 // next comes with offset 1,000 and returns false, which makes the
                                 // server give up with 99,000 promised bytes still owed.
                                 if (offset > 0) return false;
                                 std::string part(1000, 'c');
                                 sink.write(part.data(), part.size());
                                 return true;
                               });
    });
    ASSERT_TRUE(cut.Start());
  }

  TempFolder served, target;
  TestHttpServer cut;
};

TEST_F(WebRequestDownloadTest, WritesTheFileAndReplacesAnOlderOne) {
  const std::string bytes = RandomBytes(300000);
  TempFolder::Write(served.path() / "bundle.bin", bytes);
  const auto file = target.path() / "bundle.bin";
  // An older, much shorter file stands at the target, so the test sees a replacement and not just
  // a first write.
  TempFolder::Write(file, "old");

  auto request = WebRequest::GetFile(Url("files/bundle.bin"), file);
  const WebResponse& r = Run(request);
  ASSERT_EQ(r.result, WebRequestResult::Success) << r.error;
  EXPECT_EQ(r.file, file);
  // The bytes of a file download go to disk, so the in-memory body stays empty.
  EXPECT_TRUE(r.body.empty());
  EXPECT_EQ(TempFolder::Read(file), bytes);
  // The set must hold this one name: a temporary left beside the finished file would fail here.
  EXPECT_EQ(target.Names(), std::set<std::string>{"bundle.bin"});
  EXPECT_EQ(request.downloadedBytes(), bytes.size());
  EXPECT_EQ(request.downloadProgress(), 1.0f);
}

TEST_F(WebRequestDownloadTest, AFailedDownloadLeavesTheOldFileAndNoTemporary) {
  // The reply is held for 3 s while each request below allows 0.5 s, so this case can only end by
  // its time-out.
  backend.Script("files/slow.bin", Reply::Raw(RandomBytes(1000)).WithDelay(3s));
  backend.Script("files/drop.bin", Reply::Drop());
  struct Case {
    const char* what;
    std::string url;
    WebRequestResult result;
    const char* body;
  } cases[] = {
      {"missing on the server", Url("files/none.bin"), WebRequestResult::ProtocolError, "not found"},
      {"body cut short", "http://127.0.0.1:" + std::to_string(cut.port()) + "/cut", WebRequestResult::ConnectionError,
       ""},
      {"timed out", Url("files/slow.bin"), WebRequestResult::ConnectionError, ""},
      {"connection closed", Url("files/drop.bin"), WebRequestResult::ConnectionError, ""},
  };
  const auto file = target.path() / "bundle.bin";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written afresh for each case, so one that damaged the file cannot change what the next one
    // starts from.
    TempFolder::Write(file, "old");
    auto request = WebRequest::GetFile(c.url, file);
    request.SetTimeout(0.5);
    const WebResponse& r = Run(request);
    EXPECT_EQ(r.result, c.result) << r.error;
    EXPECT_TRUE(r.file.empty());
    // An empty fragment is found at position 0 of any text, so this only tests the 404 case: its
    // error page can be read from the response although a file was asked for.
    EXPECT_NE(r.text().find(c.body), std::string::npos);
    EXPECT_EQ(TempFolder::Read(file), "old");
    EXPECT_EQ(target.Names(), std::set<std::string>{"bundle.bin"});
  }
}

TEST_F(WebRequestDownloadTest, AnUnwritableTargetIsADataProcessingError) {
  TempFolder::Write(served.path() / "a.bin", "abc");
  // The source exists and the server would deliver it; only the missing parent folder makes the
  // request fail. That is why the expected kind is a data processing error and not a connection or
  // protocol one.
  auto request = WebRequest::GetFile(Url("files/a.bin"), target.path() / "no-such-folder" / "a.bin");
  const WebResponse& r = Run(request);
  EXPECT_EQ(r.result, WebRequestResult::DataProcessingError);
  EXPECT_NE(r.error.find("for writing"), std::string::npos) << r.error;
  // The missing folder must not be created on the way either.
  EXPECT_TRUE(target.Names().empty());
}

TEST_F(WebRequestDownloadTest, ProgressRisesWhileTheBodyArrives) {
  TestHttpServer slow;
  slow.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    // The body goes out as ten chunks of 64 KiB with a 10 ms sleep before each, so it takes at
    // least 100 ms, and ticks about a millisecond apart get many readings in between.
    res.set_content_provider(640 * 1024, "application/octet-stream",
                             [](std::size_t, std::size_t, httplib::DataSink& sink) {
                               std::string chunk(64 * 1024, 's');
                               std::this_thread::sleep_for(10ms);
                               sink.write(chunk.data(), chunk.size());
                               return true;
                             });
  });
  ASSERT_TRUE(slow.Start());
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(slow.port()) + "/slow");
  request.Send();
  std::vector<float> seen;
  ASSERT_TRUE(TickUntil([&] {
    // The reading is taken before the check for the end, so the call that ends the wait also adds
    // the last value, which is compared with 1 below.
    seen.push_back(request.downloadProgress());
    return request.isDone();
  }));
  EXPECT_EQ(request.response().body.size(), 640u * 1024);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // A figure that jumped from 0 straight to 1 would pass the sorted check; one reading strictly
  // between 5% and 95% rules that out.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.05f && p < 0.95f; }));
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(WebRequestDownloadTest, UploadProgressRisesWhileTheServerReads) {
  TestHttpServer slow;
  // Atomic because the handler adds to it on a thread of the server while the test reads it on its
  // own.
  std::atomic<std::size_t> received{0};
  slow.server().Post("/up", [&](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& reader) {
    reader([&](const char*, std::size_t n) {
      received += n;
      // A short sleep for each piece read holds the server back, so that the upload lasts over
      // many ticks.
      std::this_thread::sleep_for(200us);
      return true;
    });
    res.set_content("ok", "text/plain");
  });
  ASSERT_TRUE(slow.Start());
  // 4 shifted left by 20 is 4,194,304 bytes, enough that the body cannot pass in a single piece.
  const std::size_t size = 4u << 20;
  auto request = WebRequest::Post("http://127.0.0.1:" + std::to_string(slow.port()) + "/up", std::string(size, 'u'),
                                  "application/octet-stream");
  EXPECT_EQ(request.uploadProgress(), 0.0f);
  request.Send();
  std::vector<float> seen;
  ASSERT_TRUE(TickUntil(
      [&] {
        seen.push_back(request.uploadProgress());
        return request.isDone();
      },
      20s));
  EXPECT_EQ(request.response().result, WebRequestResult::Success) << request.response().error;
  // The server's own count confirms that the progress below stands for bytes that really arrived.
  EXPECT_EQ(received, size);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.05f && p < 0.95f; }));
  EXPECT_EQ(seen.back(), 1.0f);
}

}  // namespace
}  // namespace Engine
