// PlayerCountPrinter: prints "session <name>: players <n>" whenever the number of users present in
// the running session, or the session itself, changes, as the runner's join and left handlers hear of
// it. Plain object owned by the headless client's main; registered on the runner's handler lists
// from Begin until it goes; main thread only.
#pragma once

#include <string>

#include "plimora/session/ISessionUserJoinHandler.h"
#include "plimora/session/ISessionUserLeftHandler.h"

namespace Plimora::Headless {

class PlayerCountPrinter : public ISessionUserJoinHandler, public ISessionUserLeftHandler {
 public:
  PlayerCountPrinter() = default;
  PlayerCountPrinter(const PlayerCountPrinter&) = delete;
  PlayerCountPrinter& operator=(const PlayerCountPrinter&) = delete;
  ~PlayerCountPrinter() override;

  void Begin();

  void OnUserJoin(const std::string& userSeqNo) override;
  void OnUserLeft(const std::string& userSeqNo) override;

 private:
  void PrintWhenChanged();

  bool listening_ = false;
  std::string lastSession_;
  int lastCount_ = -1;
};

}  // namespace Plimora::Headless
