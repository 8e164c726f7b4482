/*
 * Holds the current stack-trace mode in one variable, set before the message is logged so that
 * whoever reads it during the call sees the chosen mode.
 */
#include "plimora/space/UtilDebug.h"

#include "engine/core/Log.h"

namespace ZARARezaz {
namespace {

StackTraceLogType mode = StackTraceLogType::ScriptOnly;

}  // namespace

void UtilDebug::LogStackOnce(std::string_view message, StackTraceLogType stackTraceLogType) {
  mode = stackTraceLogType;
  Engine::Debug::Log(message);
  // Goes back to ScriptOnly, not to the earlier value.
  mode = StackTraceLogType::ScriptOnly;
}

StackTraceLogType UtilDebug::stackTraceLogType() { return mode; }

}  // namespace ZARARezaz
