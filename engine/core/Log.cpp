/*
 * Sends log messages to the console and to the registered sinks. The public functions funnel into
 * Debug::Write, with Assert and Trace filtering first, and one lock there gives all threads'
 * messages a single order. LogCapture is a sink that registers itself for its own lifetime and
 * stores what it receives. Sinks run with that lock held, so a sink's Write must not log or add or
 * remove sinks.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Engine {
namespace {

// Built on first use, so code that logs while statics are being initialised finds the mutex ready;
// the sink list works the same way.
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
std::vector<LogSink*>& Sinks() {
  static std::vector<LogSink*> sinks;
  return sinks;
}
#ifdef NDEBUG
// The build sets only the starting value; SetDetailedTraces can change it in either kind.
std::atomic<bool> detailedTraces{false};
#else
std::atomic<bool> detailedTraces{true};
#endif
std::atomic<bool> consoleEnabled{true};

}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
  }
  return "?";
}

void Debug::Write(LogType type, std::string_view message) {
  std::lock_guard lock(SinkMutex());
  if (consoleEnabled) {
    FILE* out = type == LogType::Log ? stdout : stderr;
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(out, "[%s] %.*s\n", ToString(type), static_cast<int>(message.size()), message.data());
  }
  for (LogSink* sink : Sinks()) sink->Write(type, message);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }
void Debug::Assert(bool condition, std::string_view message) {
  if (!condition) Write(LogType::Assert, message);
}
void Debug::Trace(std::string_view message) {
  if (detailedTraces) Write(LogType::Log, message);
}

bool Debug::DetailedTraces() { return detailedTraces; }
void Debug::SetDetailedTraces(bool on) { detailedTraces = on; }
void Debug::SetConsoleEnabled(bool on) { consoleEnabled = on; }

void Debug::AddSink(LogSink* sink) {
  std::lock_guard lock(SinkMutex());
  Sinks().push_back(sink);
}

// Waits for a message being written, so once this returns no thread is still inside the sink and
// its owner may destroy it. The list does not own sinks; one added twice is removed twice over
// here.
void Debug::RemoveSink(LogSink* sink) {
  std::lock_guard lock(SinkMutex());
  auto& sinks = Sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

LogCapture::LogCapture() { Debug::AddSink(this); }
LogCapture::~LogCapture() { Debug::RemoveSink(this); }

void LogCapture::Write(LogType type, std::string_view message) {
  // Readers such as Entries do not take the sink lock, so the list needs its own. The order is
  // sink lock first, then this one.
  std::lock_guard lock(mutex_);
  // The text is copied because the view is only good for the duration of the call.
  entries_.push_back({type, std::string(message)});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.type == type && e.message.find(fragment) != std::string::npos;
  });
}

int LogCapture::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.type == type; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace Engine
