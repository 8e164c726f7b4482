/*
 * Moves shared commands between two bounded stacks: Undo reverts the top one and hands it to redo,
 * Redo applies it and hands it back.
 */
#include "plimora/editing/UndoRedo.h"

namespace Plimora {

void UndoRedo::SetMaxLength(std::int32_t max) {
  undoCommands.SetMaxLength(max);
  redoCommands.SetMaxLength(max);
}

void UndoRedo::Execute(const Command& command) {
  if (!command) return;
  command->Execute();
  Insert(command);
}

void UndoRedo::Insert(const Command& command) {
  // Returning before the Clear means that an unrecorded command leaves redo intact.
  if (!command || maxUndoStored() < 1) return;
  undoCommands.Push(command);
  redoCommands.Clear();
}

void UndoRedo::Undo() {
  if (undoCommands.Count() == 0) return;
  Command command = undoCommands.Pop();
  command->UnExecute();
  redoCommands.Push(std::move(command));
}

void UndoRedo::Redo() {
  if (redoCommands.Count() == 0) return;
  Command command = redoCommands.Pop();
  command->Execute();
  // Pushed directly, because Insert would clear the commands still waiting to be redone.
  undoCommands.Push(std::move(command));
}

void UndoRedo::UndoAll() {
  for (std::int32_t n = undoCnt(); n > 0; --n) Undo();
}

void UndoRedo::Clear() {
  undoCommands.Clear();
  redoCommands.Clear();
}

}  // namespace Plimora
