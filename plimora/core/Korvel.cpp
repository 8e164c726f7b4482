#include "plimora/core/Korvel.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace Plimora {

void Stopwatch::Start() {
  if (running_) return;
  startedAt_ = Engine::Time::realtimeSinceStartupAsDouble();
  running_ = true;
}

void Stopwatch::Stop() {
  if (!running_) return;
  elapsed_ += Engine::Time::realtimeSinceStartupAsDouble() - startedAt_;
  running_ = false;
}

void Stopwatch::Reset() {
  elapsed_ = 0;
  running_ = false;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
  double seconds = elapsed_;
  if (running_) seconds += Engine::Time::realtimeSinceStartupAsDouble() - startedAt_;
  return static_cast<int64_t>(std::floor(seconds * 1000 + 1e-6));
}

Stopwatch& Korvel::Watch() {
  // Lives for the whole run, like the static it stands for.
  if (!_stopwatch) _stopwatch = new Stopwatch();
  return *_stopwatch;
}

Stopwatch& Korvel::StartStopWatch(std::string message) {
  Stopwatch& watch = Watch();
  if (watch.IsRunning()) StopStopWatch();
  // Also after a stop: each measurement starts from zero rather than adding to the last one.
  watch.Reset();
  _stopWatchMessage = std::move(message);
  watch.Start();
  Log("[StopWatch Start] : " + _stopWatchMessage);
  return watch;
}

void Korvel::StopStopWatch() {
  Stopwatch& watch = Watch();
  watch.Stop();
  Log("[StopWatch Stop] : " + _stopWatchMessage + " : " + std::to_string(watch.ElapsedMilliseconds()) + "ms");
}

// Deliberately silent in the application.
void Korvel::Log(std::string_view) {}

void Korvel::TEST_Reset() {
  Watch().Reset();
  _stopWatchMessage.clear();
}

}  // namespace Plimora
