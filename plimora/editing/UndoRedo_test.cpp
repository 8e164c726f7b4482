/*
 * Checks UndoRedo, the DropoutStack beneath it and UndoRedoManager. The fixture makes commands
 * that append to its own trace, so tests can compare the exact order of applies and reverts.
 * Insert leaves the trace alone because it records without executing, while Execute, Undo and Redo
 * add entries when they run a command.
 */
#include "plimora/editing/UndoRedo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plimora/editing/UndoRedoManager.h"

namespace Plimora {
namespace {

// Writes what it is asked to do into a shared trace: "+n" applied, "-n" reverted.
class TraceCommand : public ICommand {
 public:
  TraceCommand(std::vector<std::string>& trace, int n) : _trace(trace), _n(n) {}
  void Execute() override { _trace.push_back("+" + std::to_string(_n)); }
  void UnExecute() override { _trace.push_back("-" + std::to_string(_n)); }

 private:
  // A reference to the fixture's vector, so a command must not run after its test has ended.
  std::vector<std::string>& _trace;
  int _n;
};

class UndoRedoTest : public testing::Test {
 protected:
  UndoRedo::Command Make(int n) { return std::make_shared<TraceCommand>(trace, n); }
  void InsertRange(UndoRedo& history, int from, int to) {
    for (int n = from; n <= to; ++n) history.Insert(Make(n));
  }
  std::vector<std::string> trace;
};

TEST_F(UndoRedoTest, DropoutStackKeepsTheNewestWithinItsCapacity) {
  struct Case {
    int capacity;
    int pushes;
    std::vector<int> kept;  // top first
  };
  // Pushes count from 0, so four pushes at capacity 3 drop 0 and keep 3, 2, 1; a capacity of zero
  // or below keeps nothing.
  const Case cases[] = {{3, 4, {3, 2, 1}}, {3, 2, {1, 0}}, {1, 3, {2}}, {0, 2, {}}, {-1, 2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("capacity " + std::to_string(c.capacity));
    DropoutStack<int> stack(c.capacity);
    for (int i = 0; i < c.pushes; ++i) stack.Push(i);
    EXPECT_EQ(std::vector<int>(stack.Items().begin(), stack.Items().end()), c.kept);
  }
  DropoutStack<int> unbounded;
  EXPECT_EQ(unbounded.maxLength(), 2147483647);
}

TEST_F(UndoRedoTest, CapacityThreeKeepsTheThreeNewestAndUndoAllRevertsNewestFirst) {
  UndoRedo history(3);
  // The fourth insert pushes command 1 out, which is why no "-1" shows up in the trace.
  InsertRange(history, 1, 4);
  EXPECT_EQ(history.undoCnt(), 3);
  history.UndoAll();
  EXPECT_EQ(trace, (std::vector<std::string>{"-4", "-3", "-2"})) << "the first is gone for good";
  EXPECT_EQ(history.undoCnt(), 0);
  EXPECT_EQ(history.redoCommands.Count(), 3);
  history.Undo();
  EXPECT_EQ(trace.size(), 3u) << "nothing more to undo";
  history.Clear();
  EXPECT_EQ(history.redoCommands.Count(), 0);
}

TEST_F(UndoRedoTest, LoweringTheCapacityTrimsBothStacksFromTheirOldestEnd) {
  UndoRedo history(10);
  InsertRange(history, 1, 7);
  history.Undo();
  history.Undo();  // undo stack 5..1, redo stack 6, 7
  // Each stack keeps its top: 5 for undo and 6 for redo, since 7 was undone first and lies deeper.
  history.SetMaxUndoStored(1);
  EXPECT_EQ(history.maxUndoStored(), 1);
  EXPECT_EQ(history.undoCnt(), 1);
  ASSERT_EQ(history.redoCommands.Count(), 1);
  trace.clear();
  history.Redo();
  EXPECT_EQ(history.undoCnt(), 1) << "the full stack dropped 5 for 6";
  history.Undo();
  // Finds nothing to undo, as 5 was dropped when 6 came back.
  history.Undo();
  EXPECT_EQ(trace, (std::vector<std::string>{"+6", "-6"})) << "the most recent of each stack stayed";
}

TEST_F(UndoRedoTest, RedoReappliesTheLastUndoneAndANewEditEndsRedo) {
  UndoRedo history;
  InsertRange(history, 1, 3);
  history.Undo();
  history.Undo();
  history.Redo();
  EXPECT_EQ(trace, (std::vector<std::string>{"-3", "-2", "+2"}));
  EXPECT_EQ(history.redoCommands.Count(), 1) << "3 stays redoable";
  history.Insert(Make(9));
  EXPECT_EQ(history.redoCommands.Count(), 0);
  history.Redo();
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(UndoRedoTest, CapacityZeroRecordsNothingButExecuteStillApplies) {
  UndoRedo history(2);
  InsertRange(history, 1, 1);
  history.Undo();
  history.SetMaxUndoStored(0);
  EXPECT_EQ(history.redoCommands.Count(), 0) << "trimmed to the capacity";
  UndoRedo off(0);
  // Only the redo stack gets room, so a command stored there can show whether Insert clears it.
  off.redoCommands.SetMaxLength(5);
  off.redoCommands.Push(Make(7));
  off.Insert(Make(1));
  off.Execute(Make(2));
  EXPECT_EQ(off.undoCnt(), 0);
  EXPECT_EQ(off.redoCommands.Count(), 1) << "an ignored command leaves redo alone";
  EXPECT_EQ(trace, (std::vector<std::string>{"-1", "+2"}));
}

TEST_F(UndoRedoTest, TheSharedHistoryIsOneForTheWholeRun) {
  // The shared history outlives a test, so it is emptied here whatever ran before.
  UndoRedoManager::Clear();
  UndoRedoManager::Execute(Make(1));
  EXPECT_EQ(&UndoRedoManager::undoRedo(), &UndoRedoManager::undoRedo());
  UndoRedoManager::Undo();
  UndoRedoManager::Redo();
  EXPECT_EQ(trace, (std::vector<std::string>{"+1", "-1", "+1"}));
  // Drops the command while the trace it refers to still exists.
  UndoRedoManager::Clear();
  EXPECT_EQ(UndoRedoManager::undoRedo().undoCnt(), 0);
}

}  // namespace
}  // namespace Plimora
