#include "engine/net/HttpWorker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>

namespace Engine {
namespace {

// Only an upper bound on the sleep: a command wakes the poll at once through the event descriptor,
// and the library shortens it for its own timers.
constexpr int kIdleWaitMs = 1000;
constexpr std::size_t kIdleHandlesKept = 16;
// After handing results over, the next request of a request loop usually follows within microseconds:
// watching for it this long saves the sleeping thread's wake-up, which costs more than the watch. It
// stays short: on a busy machine the main thread may share this core, and a longer spin both holds
// the core from it and makes this thread a heavy one, which the scheduler wakes late.
constexpr auto kWatchAfterHandOver = std::chrono::microseconds(15);

// A hint to the core while spinning. The watch never yields the thread: on a busy machine a yield can
// hand the core to another task for a whole time slice (milliseconds), far past the watch.
inline void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

}  // namespace

HttpWorker& HttpWorker::Instance() {
  static HttpWorker worker;
  return worker;
}

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  Wake();
  thread_.join();
  for (auto& [easy, transfer] : running_) {
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
  }
  running_.clear();
  for (CURL* easy : idle_) curl_easy_cleanup(easy);
  curl_multi_cleanup(multi_);
  close(wakeFd_);
}

void HttpWorker::Start(std::shared_ptr<Transfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    starting_.push_back(std::move(transfer));
  }
  Wake();
}

void HttpWorker::Abort(const std::shared_ptr<Transfer>& transfer) {
  transfer->RequestAbort();
  {
    std::lock_guard lock(mutex_);
    aborting_.push_back(transfer);
  }
  Wake();
}

void HttpWorker::AbortAll() {
  {
    std::lock_guard lock(mutex_);
    // Transfers given before this are aborted with the running ones; those given after start afresh.
    for (auto& t : starting_) t->RequestAbort();
    abortAll_ = true;
  }
  Wake();
}

// Commands given while a wake-up is still pending ride on it: the worker clears the flag under the
// commands' lock just before it takes them, so none is left behind asleep. The flag and the sleeping
// mark are each set before the other is read (sequentially consistent), so either the worker sees the
// flag before its poll or the command sees the worker asleep and signals the descriptor.
void HttpWorker::Wake() {
  if (wakePending_.exchange(true)) return;
  if (!sleeping_.load()) return;
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t n = write(wakeFd_, &one, sizeof one);
}

void HttpWorker::Run() {
  while (TakeCommands()) {
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    if (CollectFinished() && WatchForCommand()) continue;
    Sleep();
  }
}

void HttpWorker::Sleep() {
  sleeping_.store(true);
  if (wakePending_.load()) {
    sleeping_.store(false);
    return;
  }
  curl_waitfd wake{wakeFd_, CURL_WAIT_POLLIN, 0};
  curl_multi_poll(multi_, &wake, 1, kIdleWaitMs, nullptr);
  sleeping_.store(false);
  if (wake.revents & CURL_WAIT_POLLIN) {
    std::uint64_t count = 0;
    [[maybe_unused]] ssize_t n = read(wakeFd_, &count, sizeof count);
  }
}

bool HttpWorker::TakeCommands() {
  std::vector<std::shared_ptr<Transfer>> aborting;
  std::vector<std::shared_ptr<Transfer>>& starting = taken_;
  bool abortAll = false;
  {
    std::lock_guard lock(mutex_);
    wakePending_ = false;
    if (stop_) return false;
    starting.swap(starting_);
    aborting.swap(aborting_);
    abortAll = std::exchange(abortAll_, false);
  }
  if (abortAll) {
    while (!running_.empty()) End(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    // A reset starts from no connections, as a fresh process would.
    curl_multi_cleanup(multi_);
    multi_ = curl_multi_init();
  }
  for (auto& t : starting) Begin(std::move(t));
  // Emptied, it goes back to the commands at the next take, so giving one allocates nothing.
  starting.clear();
  for (auto& t : aborting) {
    for (auto& [easy, transfer] : running_) {
      if (transfer != t) continue;
      End(easy, CURLE_ABORTED_BY_CALLBACK);
      break;
    }
  }
  return true;
}

void HttpWorker::Begin(std::shared_ptr<Transfer> transfer) {
  if (transfer->abortRequested()) {
    transfer->Fail(WebRequestResult::ConnectionError, "Request aborted");
    return;
  }
  CURL* easy = TakeEasy();
  if (!easy) {
    transfer->Fail(WebRequestResult::ConnectionError, "Cannot start a transfer");
    return;
  }
  if (!transfer->Configure(easy)) {
    ReturnEasy(easy);
    return;
  }
  if (CURLMcode rc = curl_multi_add_handle(multi_, easy); rc != CURLM_OK) {
    ReturnEasy(easy);
    transfer->Fail(WebRequestResult::ConnectionError,
                   std::string("Cannot start a transfer: ") + curl_multi_strerror(rc));
    return;
  }
  running_.emplace(easy, std::move(transfer));
}

void HttpWorker::End(CURL* easy, CURLcode code) {
  auto it = running_.find(easy);
  if (it == running_.end()) return;
  std::shared_ptr<Transfer> transfer = std::move(it->second);
  running_.erase(it);
  // The outcome goes first: the handle is tidied while the main thread takes it in. The transfer
  // lives to the end of this call, so what the handle points into stays valid.
  transfer->Finish(code);
  curl_multi_remove_handle(multi_, easy);
  ReturnEasy(easy);
}

bool HttpWorker::CollectFinished() {
  bool ended = false;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    End(msg->easy_handle, msg->data.result);
    ended = true;
  }
  return ended;
}

bool HttpWorker::WatchForCommand() {
  const auto until = std::chrono::steady_clock::now() + kWatchAfterHandOver;
  do {
    // The clock is read once per few dozen checks, each far shorter than the watch.
    for (int i = 0; i < 32; ++i) {
      if (wakePending_.load(std::memory_order_acquire)) return true;
      SpinPause();
    }
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

CURL* HttpWorker::TakeEasy() {
  if (idle_.empty()) {
    CURL* easy = curl_easy_init();
    if (easy) Transfer::Prepare(easy);
    return easy;
  }
  CURL* easy = idle_.back();
  idle_.pop_back();
  return easy;
}

void HttpWorker::ReturnEasy(CURL* easy) {
  if (idle_.size() < kIdleHandlesKept) {
    // Made ready here, after the hand-over, rather than in the next request's path.
    curl_easy_reset(easy);
    Transfer::Prepare(easy);
    idle_.push_back(easy);
  } else {
    curl_easy_cleanup(easy);
  }
}

}  // namespace Engine
