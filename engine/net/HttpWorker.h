// HttpWorker: the one transfer thread of the engine's HTTP client. It runs every Transfer on one
// libcurl multi handle, which keeps connections alive between requests, and sleeps in the library's
// poll until a socket or a new command wakes it. A command signals the event descriptor beside the
// sockets only while the thread sleeps; awake, the thread finds the pending flag before it sleeps. A
// process-wide object made on first use; Start, Abort and AbortAll may be called from any thread.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/Transfer.h"

namespace Engine {

class HttpWorker {
 public:
  static HttpWorker& Instance();
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Start(std::shared_ptr<Transfer> transfer);
  // The transfer ends as aborted unless it has already finished.
  void Abort(const std::shared_ptr<Transfer>& transfer);
  // Ends every transfer as aborted and closes every kept connection (an engine reset).
  void AbortAll();

 private:
  HttpWorker();
  void Wake();
  void Run();
  // Sleeps in the library's poll unless a command is already pending.
  void Sleep();
  // False once the worker is to stop.
  bool TakeCommands();
  void Begin(std::shared_ptr<Transfer> transfer);
  void End(CURL* easy, CURLcode code);
  // True when a transfer ended.
  bool CollectFinished();
  // True when a command arrived within the short watch after a hand-over.
  bool WatchForCommand();
  CURL* TakeEasy();
  void ReturnEasy(CURL* easy);

  std::mutex mutex_;  // guards the commands below
  std::vector<std::shared_ptr<Transfer>> starting_;
  std::vector<std::shared_ptr<Transfer>> aborting_;
  bool abortAll_ = false;
  bool stop_ = false;

  int wakeFd_ = -1;
  // Set by the first command since the thread last took commands.
  std::atomic<bool> wakePending_{false};
  // True from just before the thread's poll until it returns.
  std::atomic<bool> sleeping_{false};

  // Transfer thread only.
  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, std::shared_ptr<Transfer>> running_;
  std::vector<CURL*> idle_;
  // The transfers last taken from starting_, swapped back in empty to keep its storage.
  std::vector<std::shared_ptr<Transfer>> taken_;

  std::thread thread_;
};

}  // namespace Engine
