// ICommand: one recorded edit of an editor's undo history. The command applies and reverts itself;
// the history never looks inside. Shared by the history that holds it; main thread only.
#pragma once

namespace Plimora {

class ICommand {
 public:
  virtual ~ICommand() = default;
  // Applies, or applies again, the edit.
  virtual void Execute() = 0;
  virtual void UnExecute() = 0;
};

}  // namespace Plimora
