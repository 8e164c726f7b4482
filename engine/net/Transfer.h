// Transfer: one HTTP exchange as the transfer thread runs it: the easy handle's set-up from a
// TransferSpec, the callbacks that gather the reply (into memory, or into a temporary file renamed
// when complete, each cut off as soon as it passes its cap), and the WebResponse made when it ends.
// Shared by the WebRequest that made it and the HttpWorker running it; once started, only the
// transfer thread touches it, except for the progress counters and the abort flag, which any thread
// may read or set.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/WebResponse.h"

namespace Engine {

enum class HttpMethod { Get, Post };

struct TransferSpec {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HeaderList headers;
  Bytes body;
  long timeoutMs = 0;
  std::filesystem::path caFolder;
  // Empty for a download into memory.
  std::filesystem::path file;
  // Past these the transfer is cut: what is held in memory, and what goes to the file.
  std::uint64_t maxBodyBytes = UINT64_MAX;
  std::uint64_t maxFileBytes = UINT64_MAX;
};

struct TransferProgress {
  std::int64_t uploaded = 0, uploadTotal = 0, downloaded = 0, downloadTotal = 0;
};

// Where a transfer's outcome goes. Made with the transfer, on the thread that starts it, so that
// handing the outcome on need allocate nothing on the transfer thread.
class TransferSink {
 public:
  virtual ~TransferSink() = default;
  // Called once, on the transfer thread or, for a request refused before sending, on the starting
  // thread; self is this sink, which owns itself from here on.
  virtual void Deliver(std::unique_ptr<TransferSink> self, WebResponse response) = 0;
};

class Transfer {
 public:
  Transfer(TransferSpec spec, std::unique_ptr<TransferSink> sink);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Transfer thread: sets on a fresh or reset handle what every exchange shares, ahead of the
  // exchange, so that Configure sets only what is its own.
  static void Prepare(CURL* easy);
  // Transfer thread, on a prepared handle. False when the exchange cannot start; Fail then tells why.
  bool Configure(CURL* easy);
  // Transfer thread: makes the response from the library's code and hands it over.
  void Finish(CURLcode code);
  void Fail(WebRequestResult result, std::string error);

  // Any thread.
  void RequestAbort() { abortRequested_ = true; }
  bool abortRequested() const { return abortRequested_; }
  TransferProgress progress() const;

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);

  bool OpenTempFile();
  void DiscardTempFile();
  bool KeepTempFile(WebResponse& response);
  void RefuseTooLarge(WebResponse& response);
  void HandOver(WebResponse response);

  TransferSpec spec_;
  std::unique_ptr<TransferSink> sink_;
  curl_slist* headerList_ = nullptr;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  long status_ = 0;
  std::string statusLine_;
  HeaderList headers_;
  Bytes body_;
  std::filesystem::path tempPath_;
  std::FILE* tempFile_ = nullptr;
  bool writeFailed_ = false;
  std::uint64_t fileBytes_ = 0;
  // The cap the body passed; 0 while it has not.
  std::uint64_t passedCap_ = 0;

  std::atomic<bool> abortRequested_{false};
  std::atomic<std::int64_t> uploaded_{0}, uploadTotal_{0}, downloaded_{0}, downloadTotal_{0};
};

}  // namespace Engine
