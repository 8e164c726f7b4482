// Debug: the engine's log. Every message goes through one list of sinks (the console by default), so a
// test can capture what was logged and assert on it. Detailed traces are kept out of release builds by
// `Debug::SetDetailedTraces(false)`; errors are always written.
// Main thread and worker threads may log; sinks are called under a lock.
//
//   Engine::LogCapture capture;                 // test: collects messages while alive
//   Engine::Debug::LogError("[{0}] : {1}");     // application
//   EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[{0}]"));
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

struct LogEntry {
  LogType type;
  std::string message;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogType type, std::string_view message) = 0;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message);
  // Logs an Assert entry when the condition is false; our own invariants, never outside data.
  static void Assert(bool condition, std::string_view message);
  // A trace that only debug builds write (request bodies, session names, push fields).
  static void Trace(std::string_view message);

  static bool DetailedTraces();
  static void SetDetailedTraces(bool on);
  // The console sink is on by default; tests may switch it off to keep output short.
  static void SetConsoleEnabled(bool on);

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);

 private:
  static void Write(LogType type, std::string_view message);
};

// Collects every message logged while it is alive.
class LogCapture : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(LogType type, std::string_view message) override;
  std::vector<LogEntry> Entries() const;
  bool Contains(LogType type, std::string_view fragment) const;
  int Count(LogType type) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

const char* ToString(LogType type);

}  // namespace Engine
