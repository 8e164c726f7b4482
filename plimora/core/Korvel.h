// Korvel: the debug stopwatch that times slow steps (avatar fetches and downloads): one shared
// stopwatch made on first use, on the engine's real-time clock. Its debug texts go to Log, which
// writes nothing in the application. Static; main thread only.
//
//   Plimora::Korvel::StartStopWatch("avatar fetch");
//   ... Plimora::Korvel::StopStopWatch();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Plimora {

// A start-stop timer on Engine::Time's real time.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  bool IsRunning() const { return running_; }
  int64_t ElapsedMilliseconds() const;

 private:
  double startedAt_ = 0;
  double elapsed_ = 0;  // seconds of the runs already stopped
  bool running_ = false;
};

class Korvel {
 public:
  // Restarts the measurement from zero under `message`; the running one is stopped first.
  static Stopwatch& StartStopWatch(std::string message);
  static void StopStopWatch();
  static void Log(std::string_view message);
  static void TEST_Reset();

 private:
  static Stopwatch& Watch();
  static inline Stopwatch* _stopwatch = nullptr;
  static inline std::string _stopWatchMessage;
};

}  // namespace Plimora
