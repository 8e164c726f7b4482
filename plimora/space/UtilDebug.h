// UtilDebug: logs one message with a chosen stack-trace mode and puts the mode of plain messages
// back to script frames only. Static; main thread.
#pragma once

#include <string_view>

namespace ZARARezaz {

enum class StackTraceLogType { None = 0, ScriptOnly = 1, Full = 2 };

class UtilDebug {
 public:
  static void LogStackOnce(std::string_view message, StackTraceLogType stackTraceLogType);
  // The mode plain messages are logged with now.
  static StackTraceLogType stackTraceLogType();
};

}  // namespace ZARARezaz
