/*
 * Two tests run real servers on the loopback address. The first keeps two clients in one session
 * while raw sockets send broken frames, one per connection, and checks that each sender is closed
 * and logged while the pair still exchanges state. The second checks that a port already in use
 * makes Start fail. The clients take in news only when polled, so waits go through PumpUntil.
 */
#include "engine/realtime/RealtimeServer.h"

#include <gtest/gtest.h>

#include <asio.hpp>

#include "engine/core/Log.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/RealtimeTesting.h"
#include "engine/realtime/SessionClient.h"

namespace Engine {
namespace {

using namespace Realtime;
using namespace std::chrono_literals;

struct Watcher : SessionEvents {
  void OnStarted(bool ok, ShutdownReason, const std::string&) override { started = ok; }
  void OnObjectChanged(ObjectBlock& o) override { last = o.words[0]; }
  bool started = false;
  int32_t last = 0;
};

// Writes raw bytes on a fresh socket and reports whether the server closed it.
bool ServerClosesAfter(uint16_t port, const std::vector<uint8_t>& bytes) {
  asio::io_context io;
  asio::ip::tcp::socket s(io);
  s.connect({asio::ip::make_address("127.0.0.1"), port});
  asio::write(s, asio::buffer(bytes));
  // Non-blocking, so that a server that keeps the connection open gives false after 2 s instead of
  // a read that never returns.
  s.non_blocking(true);
  auto end = std::chrono::steady_clock::now() + 2s;
  std::array<uint8_t, 4096> buf;
  while (std::chrono::steady_clock::now() < end) {
    asio::error_code ec;
    s.read_some(asio::buffer(buf), ec);
    // A close with unread bytes on the server's side can arrive as a reset instead of an end of
    // stream; both count.
    if (ec == asio::error::eof || ec == asio::error::connection_reset) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// length is written as given, not worked out from body, so a case can lie about it. A true length
// counts the type byte and the body: a type and {7} make 2.
std::vector<uint8_t> Raw(uint32_t length, uint8_t type, std::vector<uint8_t> body) {
  std::vector<uint8_t> out(4);
  std::memcpy(out.data(), &length, 4);
  out.push_back(type);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(RealtimeServer, MalformedFramesCloseOnlyTheirConnection) {
  RealtimeServer server(TestServerSettings());
  ASSERT_TRUE(server.Start());
  Debug::SetConsoleEnabled(false);
  LogCapture log;

  // A healthy pair in a session, to show they carry on.
  SessionClient a({"127.0.0.1", server.Port()}), b({"127.0.0.1", server.Port()});
  Watcher wa, wb;
  StartGameMsg start;
  start.sessionName = "safe";
  start.token = TestToken(1);
  a.Start(start);
  // A second user, as the default settings do not allow one user twice in a session.
  start.token = TestToken(2);
  b.Start(start);
  auto pump = [&] {
    a.Poll(wa);
    b.Poll(wb);
  };
  ASSERT_TRUE(PumpUntil(pump, [&] { return wa.started && wb.started; }));
  ObjectBlock* obj = a.Spawn(1, a.LocalPlayer(), 0, {0});
  ASSERT_TRUE(PumpUntil(pump, [&] { return b.Find(obj->id) != nullptr; }));

  Frame truncatedStart = Encode(StartGameMsg{});
  truncatedStart.resize(truncatedStart.size() - 3);
  // The length must match the shortened frame; with the old one the server would wait for three
  // more bytes instead of finding the body short.
  ByteWriter(truncatedStart).PatchU32(0, static_cast<uint32_t>(truncatedStart.size() - 4));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The first case claims 64 MiB but sends five bytes, so the length alone must get it refused.
  const Case cases[] = {
      {"oversized frame", Raw(64u * 1024 * 1024, 10, {})},
      {"zero length", Raw(0, 10, {})},
      {"server-bound type from a client", Raw(1, static_cast<uint8_t>(MessageType::StartResult), {})},
      {"unknown type", Raw(1, 63, {})},
      {"truncated start", truncatedStart},
      {"state run out of range", Raw(15, 14, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 1, 0})},
      {"voice packet too large", [] {
         VoiceFrameMsg m;
         m.packet.assign(4000, 1);
         return Encode(m);
       }()},
      // Messages without fields take none either.
      {"leave with a payload", Raw(2, static_cast<uint8_t>(MessageType::LeaveSession), {7})},
      {"voice leave with a payload", Raw(2, static_cast<uint8_t>(MessageType::VoiceLeaveRoom), {7})},
      {"ping with a payload", Raw(2, static_cast<uint8_t>(MessageType::Ping), {7})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must log an error of its own, not pass on the one before.
    log.Clear();
    EXPECT_TRUE(ServerClosesAfter(server.Port(), c.bytes));
    EXPECT_TRUE(PumpUntil([] {}, [&] { return log.Contains(LogType::Error, "malformed frame"); }));
  }
  EXPECT_GE(server.Stats().connectionsRefused, std::size(cases));

  obj->words[0] = 77;
  a.SendChanges();
  EXPECT_TRUE(PumpUntil(pump, [&] { return wb.last == 77; })) << "the session carries on";
  Debug::SetConsoleEnabled(true);
}

TEST(RealtimeServer, RefusesAnAddressInUse) {
  RealtimeServer first;
  ASSERT_TRUE(first.Start());
  RealtimeServerSettings settings;
  settings.port = first.Port();
  RealtimeServer second(settings);
  LogCapture log;
  EXPECT_FALSE(second.Start());
  EXPECT_TRUE(log.Contains(LogType::Error, "cannot listen"));
}

}  // namespace
}  // namespace Engine
