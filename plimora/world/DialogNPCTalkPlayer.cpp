/*
 * Plays a dialog as a chain of boxes, each awaited before the next is shown. PlayEventTalk loads a
 * dialog and passes it to Play, which draws one variant and runs ShowLine for each of its lines.
 * ShowLine turns the box's close callback into a task; the same callback frees the joystick and
 * runs the caller's end action, so the order inside it decides what an awaiting caller finds done.
 */
#include "plimora/world/DialogNPCTalkPlayer.h"

#include <limits>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

namespace {

// In a variant of one line both flags are true, so its single box runs the start and the end
// action.
struct Line {
  std::string text;
  bool first = false;
  bool last = false;
};

// Shows one line; the task completes when its box has closed in any way. Only the box holds the
// completion, so a box that goes with its scene cancels the wait instead of leaving it open.
Engine::Task<> ShowLine(const DialogNPCTalkContents& dialog, const Line& line,
                        const DialogNPCTalkPlayer::Action& onStart, const DialogNPCTalkPlayer::Action& onEnd,
                        const DialogNPCTalkPlayer::Action& confirmAction,
                        const DialogNPCTalkPlayer::Action& cancelAction, bool onAnimation) {
  Engine::TaskCompletionSource<> closed;
  Engine::Task<> lineClosed = closed.GetTask();
  // The joystick is stopped for every line, since closing the line before switched it on again.
  auto show = [first = line.first, onStart] {
    Client::StopJoystick();
    if (first && onStart) onStart();
  };
  auto close = [closed, last = line.last, onEnd]() mutable {
    Client::ActivateJoystick();
    // Before the signal: whoever awaits the play sees the end action done.
    if (last && onEnd) onEnd();
    closed.TrySetResult();
  };
  NPCDialogUI* box = nullptr;
  // Lines before the last ignore autoClose and the buttons: of three lines, the first two show
  // "next" and only the third follows the dialog's settings.
  if (!line.last) {
    box = NPCDialogUI::Show(dialog.npcName, line.text, false, true, show, close, onAnimation);
  } else if (dialog.actionButtonText.empty()) {
    box = NPCDialogUI::Show(dialog.npcName, line.text, dialog.autoClose, false, show, close, onAnimation);
  } else {
    // autoClose is not passed on here, so a box that asks stays until it is answered.
    box = NPCDialogUI::Show(dialog.npcName, line.text, dialog.actionButtonText, dialog.cancelButtonText,
                            dialog.buttonStyle == NPCDialogButtonStyles::RightButtonStyle, dialog.showCancelButton,
                            confirmAction, cancelAction, show, close, onAnimation);
  }
  if (!box) {
    Engine::Debug::LogError("[DialogNPCTalkPlayer] no dialog box for " + dialog.npcName + "'s talk");
    // With no box there is no close to wait for. Completing the task lets Play go on to the next
    // line.
    closed.TrySetResult();
  }
  return lineClosed;
}

}  // namespace

std::string DialogNPCTalkPlayer::EventTalkPath(std::string_view npcName, std::string_view talkId) {
  return std::string(kEventTalkFolder) + std::string(npcName) + "_" + std::string(talkId);
}

std::optional<std::size_t> DialogNPCTalkPlayer::DrawAtRandom(std::size_t count) {
  std::optional<std::size_t> drawn;
  float smallest = std::numeric_limits<float>::infinity();
  // Gives each index a random key and keeps the smallest, so one pass does without a shuffle: keys
  // 0.7, 0.2 and 0.5 draw index 1. Starting from infinity makes the first key win, so a count
  // above zero yields an index.
  for (std::size_t i = 0; i < count; ++i) {
    const float key = Engine::Random::value();
    if (key < smallest) {
      smallest = key;
      drawn = i;
    }
  }
  return drawn;
}

// The arguments are taken by value because the coroutine has to own them across its waits, even
// when the caller has forgotten the task.
Engine::Task<> DialogNPCTalkPlayer::Play(std::shared_ptr<const DialogNPCTalkContents> dialog, Action onTalkStart,
                                         Action onTalkEnd, Action confirmAction, Action cancelAction,
                                         FormatContent formatContent, bool onAnimation) {
  if (!dialog) co_return;
  const std::optional<std::size_t> drawn = DrawAtRandom(dialog->talkContents.size());
  if (!drawn) {
    Engine::Debug::LogError("[DialogNPCTalkPlayer] " + dialog->npcName + "'s dialog has no talk");
    co_return;
  }
  // This reference stays valid through the waits because the coroutine holds the dialog's shared
  // pointer.
  const NPCTalkContents& variant = dialog->talkContents[*drawn];
  const std::size_t count = variant.Count();
  for (std::size_t i = 0; i < count; ++i) {
    Line line{variant.Item(i), i == 0, i + 1 == count};
    if (formatContent) line.text = formatContent(static_cast<int>(*drawn), static_cast<int>(i), line.text);
    co_await ShowLine(*dialog, line, onTalkStart, onTalkEnd, confirmAction, cancelAction, onAnimation);
  }
}

Engine::Task<> DialogNPCTalkPlayer::PlayEventTalk(std::string npcName, std::string talkId, Action onTalkStart,
                                                  Action onTalkEnd, Action confirmAction, Action cancelAction,
                                                  FormatContent formatContent, bool onAnimation) {
  const std::string path = EventTalkPath(npcName, talkId);
  auto dialog = ResourceManager::Load<DialogNPCTalkContents>(path, ".asset");
  if (!dialog) {
    Engine::Debug::LogWarning("[DialogNPCTalkPlayer] no event talk " + path);
    co_return;
  }
  co_await Play(std::move(dialog), std::move(onTalkStart), std::move(onTalkEnd), std::move(confirmAction),
                std::move(cancelAction), std::move(formatContent), onAnimation);
}

}  // namespace Plimora
