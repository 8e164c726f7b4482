/*
 * Excerpt prepares a peer's text for a log line, and Warn decides whether the line is written:
 * each peer has a budget of lines that refills with time, and a written line costs one.
 */
#include "engine/realtime/PeerLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace Engine::Realtime {

std::string Excerpt(std::string_view text, std::size_t max) {
  std::string out;
  for (unsigned char c : text) {
    // UTF-8 passes: names are often not ASCII, and no byte of it is a line break.
    bool plain = c >= 0x20 && c != 0x7F && c != '"' && c != '\\';
    // An escape takes four bytes. The bound covers the quoted part; the length note comes on top
    // of it.
    if (out.size() + (plain ? 1 : 4) > max) {
      // Not in the middle of a character.
      while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
      // The lead byte goes too, even if its character was complete.
      if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
      out += "...(" + std::to_string(text.size()) + " bytes)";
      return out;
    }
    if (plain) {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

void PeerLog::Warn(PeerId peer, const std::string& line) {
  auto now = Clock::now();
  auto [it, fresh] = peers_.try_emplace(peer);
  Budget& b = it->second;
  if (fresh) {
    b.lines = limits_.burst;
    b.refilled = now;
  }
  double seconds = std::chrono::duration<double>(now - b.refilled).count();
  // With the default limits, an empty budget holds 3 lines after 3 quiet seconds and 10, not 60,
  // after a minute.
  b.lines = std::min<double>(limits_.burst, b.lines + seconds * limits_.perSecond);
  // Moved on for suppressed lines too, or the same time would be credited twice.
  b.refilled = now;
  if (b.lines < 1) {
    ++b.suppressed;
    return;
  }
  b.lines -= 1;
  if (b.suppressed == 0) {
    Debug::LogWarning(line);
    return;
  }
  Debug::LogWarning(line + " (" + std::to_string(b.suppressed) + " lines about this peer left out before it)");
  b.suppressed = 0;
}

}  // namespace Engine::Realtime
