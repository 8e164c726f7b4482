// UndoRedo: an editor's undo history: the recorded commands on a bounded undo stack, the undone
// ones on a redo stack of the same capacity. A capacity below 1 records nothing. Owned by the
// editor or screen it serves and kept as long as it; the commands are shared with it. Main thread
// only.
//
//   history.Insert(std::make_shared<MoveCommand>(target, from, to));   // already applied
//   history.Undo();        // the newest one reverted
//   history.UndoAll();     // every one, newest first
//   history.Clear();
#pragma once

#include <cstdint>
#include <memory>

#include "plimora/editing/DropoutStack.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class UndoRedo {
 public:
  using Command = std::shared_ptr<ICommand>;

  DropoutStack<Command> undoCommands;
  DropoutStack<Command> redoCommands;

  UndoRedo() = default;
  explicit UndoRedo(std::int32_t maxUndoStored) { SetMaxLength(maxUndoStored); }

  std::int32_t maxUndoStored() const { return undoCommands.maxLength(); }
  void SetMaxUndoStored(std::int32_t max) { SetMaxLength(max); }
  std::int32_t undoCnt() const { return static_cast<std::int32_t>(undoCommands.Count()); }

  // Both stacks, each trimmed from its oldest end.
  void SetMaxLength(std::int32_t max);
  void Execute(const Command& command);
  // Records a command whose effect the caller has applied; a new edit ends what could be redone.
  void Insert(const Command& command);
  void Undo();
  void Redo();
  void UndoAll();
  void Clear();
};

}  // namespace Plimora
