/*
 * Checks the size caps on replies: one for bodies held in memory and a larger one for files
 * written to disk. The fixture lowers both caps in the settings and adds a server that sends just
 * over the memory cap and then stalls, which shows whether a transfer is cut at the cap or only
 * judged at its end. A table then runs sizes at and past each cap, and a last test covers invalid
 * cap values. The stalled handler must be released before the server goes away.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/NetSettings.h"
#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestTesting.h"

namespace Engine {
namespace {

// The gap between the two caps is what tells them apart: 128 KiB is too much for memory but fits
// in a file.
constexpr std::uint64_t kBodyCap = 64 * 1024;
constexpr std::uint64_t kFileCap = 256 * 1024;

class WebRequestLimitsTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    // Starts from the current settings, so only the two caps change.
    NetSettings settings = NetSettings::Current();
    settings.maxBodyBytes = kBodyCap;
    settings.maxFileBytes = kFileCap;
    NetSettings::Set(settings);
    // A reply of unknown length that sends a little more than the memory cap, then holds the rest
    // back until the test ends: only a transfer cut at the cap ends before that.
    stalling.server().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [this](std::size_t offset, httplib::DataSink& sink) {
        // The first call sends 65,537 bytes, one more than the memory cap. Later calls come with a
        // higher offset and block below.
        if (offset == 0) {
          const std::string part(kBodyCap + 1, 's');
          return sink.write(part.data(), part.size());
        }
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return done; });
        return false;
      });
    });
    ASSERT_TRUE(stalling.Start());
  }
  // Runs before the members are destroyed. A handler still waiting on the condition would
  // otherwise keep its server thread busy while the server is being torn down.
  void TearDown() override { Release(); }
  void Release() {
    // The flag changes under the lock, so a handler cannot miss the wake-up between testing it and
    // going to sleep.
    std::lock_guard lock(mutex);
    done = true;
    released.notify_all();
  }

  // These three are declared before the server and so are destroyed after it, since its handler
  // uses them.
  std::mutex mutex;
  std::condition_variable released;
  bool done = false;
  TestHttpServer stalling;
  TempFolder target;
};

TEST_F(WebRequestLimitsTest, ABodyPastItsCapEndsTheTransferThereAsTooLarge) {
  backend.Script("body/at-cap", Reply::Raw(std::string(kBodyCap, 'a')));
  backend.Script("body/past-cap", Reply::Raw(std::string(kBodyCap + 1, 'b')));
  // An error page is held in memory even when a file was asked for, so the memory cap applies:
  // 65,537 bytes are refused although the file cap would allow them.
  backend.Script("page/past-cap", Reply::Raw(std::string(kBodyCap + 1, 'e'), "text/plain", 404));
  backend.Script("file/past-body-cap", Reply::Raw(std::string(kBodyCap * 2, 'f'), "application/octet-stream"));
  backend.Script("file/past-cap", Reply::Raw(std::string(kFileCap + 1, 'g'), "application/octet-stream"));
  const std::string stall = "http://127.0.0.1:" + std::to_string(stalling.port()) + "/stall";
  struct Case {
    const char* name;
    std::string url;
    bool toFile;
    bool refused;
  } cases[] = {
      {"memory, at the cap", Url("body/at-cap"), false, false},
      {"memory, announced past the cap", Url("body/past-cap"), false, true},
      {"memory, streamed past the cap", stall, false, true},
      {"error page of a file download", Url("page/past-cap"), true, true},
      {"file, past the memory cap only", Url("file/past-body-cap"), true, false},
      {"file, announced past the file cap", Url("file/past-cap"), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = target.path() / "download.bin";
    // Clears what an earlier successful case left, since a refused case expects the folder to be
    // empty.
    std::filesystem::remove(file);
    LogCapture log;
    auto request = c.toFile ? WebRequest::GetFile(c.url, file) : WebRequest::Get(c.url);
    request.SetTimeout(30);
    const WebResponse& r = Run(request);
    EXPECT_EQ(r.tooLarge, c.refused);
    if (c.refused) {
      EXPECT_EQ(r.result, WebRequestResult::DataProcessingError);
      EXPECT_TRUE(r.body.empty());
      EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
      EXPECT_TRUE(log.Contains(LogType::Error, "[WebRequest] refused a reply larger than"));
      EXPECT_TRUE(target.Names().empty()) << "no file and no temporary left";
    } else {
      EXPECT_EQ(r.result, WebRequestResult::Success) << r.error;
      // The accepted sizes are 131,072 bytes on disk and exactly 65,536 in memory: a body equal to
      // its cap still passes.
      EXPECT_EQ(c.toFile ? std::filesystem::file_size(file) : r.body.size(), c.toFile ? kBodyCap * 2 : kBodyCap);
    }
  }
}

TEST_F(WebRequestLimitsTest, ACapOfZeroIsRefusedAndTheHeldOneStays) {
  LogCapture log;
  NetSettings settings = NetSettings::Current();
  settings.maxBodyBytes = 0;
  settings.maxFileBytes = 0;
  NetSettings::Set(settings);
  EXPECT_EQ(NetSettings::Current().maxBodyBytes, kBodyCap);
  EXPECT_EQ(NetSettings::Current().maxFileBytes, kFileCap);
  // Each zero cap is reported on its own, so two fields give two errors.
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

}  // namespace
}  // namespace Engine
