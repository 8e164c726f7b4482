// UndoRedoManager: the one process-wide undo history that the transform gizmo undoes and redoes
// through. Made on first use and kept for the whole run. Static; main thread only.
#pragma once

#include <cstdint>

#include "plimora/editing/UndoRedo.h"

namespace Plimora {

class UndoRedoManager {
 public:
  static UndoRedo& undoRedo();

  static std::int32_t maxUndoStored() { return undoRedo().maxUndoStored(); }
  static void SetMaxUndoStored(std::int32_t max) { undoRedo().SetMaxUndoStored(max); }
  static void Clear() { undoRedo().Clear(); }
  static void Undo() { undoRedo().Undo(); }
  static void Redo() { undoRedo().Redo(); }
  static void Insert(const UndoRedo::Command& command) { undoRedo().Insert(command); }
  static void Execute(const UndoRedo::Command& command) { undoRedo().Execute(command); }
};

}  // namespace Plimora
