/*
 * Holds the shared history as a function-local static, built on the first call.
 */
#include "plimora/editing/UndoRedoManager.h"

namespace Plimora {

UndoRedo& UndoRedoManager::undoRedo() {
  static UndoRedo shared;
  return shared;
}

}  // namespace Plimora
