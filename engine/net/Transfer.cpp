#include "engine/net/Transfer.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/Redaction.h"

namespace Engine {
namespace {

std::string Trim(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == text.npos) return {};
  std::size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(start, end - start + 1));
}

std::string_view Summary(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_GOT_NOTHING:
      return "The server closed the connection without a reply";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return "The connection was lost before the reply was complete";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
      return "Secure connection failed";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "Refused redirect (redirects are followed to https only)";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Too many redirects";
    default:
      return "Request failed";
  }
}

// Temporary names are unique per process and download, so two downloads of one target never share one.
std::filesystem::path TempPathFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string name = ".";
  name += target.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(++counter);
  name += ".part";
  return target.parent_path() / name;
}

}  // namespace

Transfer::Transfer(TransferSpec spec, std::unique_ptr<TransferSink> sink)
    : spec_(std::move(spec)), sink_(std::move(sink)) {
  // A reply carries a handful of headers: room for them at once, made here on the thread that frees
  // the outcome, so the transfer thread neither allocates it nor has the main thread free into its heap.
  headers_.reserve(8);
}

Transfer::~Transfer() {
  DiscardTempFile();
  curl_slist_free_all(headerList_);
}

void Transfer::Prepare(CURL* easy) {
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect must not lead to plain http, where the loopback check made before sending no longer holds.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  // Straight to the host: a proxy taken from the environment would carry plain http off loopback.
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
}

bool Transfer::Configure(CURL* easy) {
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_URL, spec_.url.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, spec_.timeoutMs);
  if (!spec_.caFolder.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, spec_.caFolder.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // An announced length past the cap is refused before the body starts; OnBody holds the cap otherwise.
  const std::uint64_t announcedCap = spec_.file.empty() ? spec_.maxBodyBytes : spec_.maxFileBytes;
  if (announcedCap < static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max()))
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(announcedCap));

  for (const auto& [name, value] : spec_.headers) {
    // "Name;" is how the library sends a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    headerList_ = curl_slist_append(headerList_, line.c_str());
  }
  // Without this the library holds bodies over 1 KiB back for up to a second, waiting for "100 Continue".
  headerList_ = curl_slist_append(headerList_, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);

  if (spec_.method == HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec_.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                     spec_.body.empty() ? "" : reinterpret_cast<const char*>(spec_.body.data()));
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  if (!spec_.file.empty() && !OpenTempFile()) {
    Fail(WebRequestResult::DataProcessingError, "Cannot open " + spec_.file.string() + " for writing");
    return false;
  }
  return true;
}

void Transfer::Finish(CURLcode code) {
  WebResponse r;
  r.responseCode = status_;
  r.headers = std::move(headers_);
  if (abortRequested_ || code == CURLE_ABORTED_BY_CALLBACK) {
    r.result = WebRequestResult::ConnectionError;
    r.aborted = true;
    r.error = "Request aborted";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.result = WebRequestResult::ConnectionError;
    r.timedOut = true;
    r.error = "Request timeout";
  } else if ((code == CURLE_WRITE_ERROR && passedCap_ > 0) || code == CURLE_FILESIZE_EXCEEDED) {
    RefuseTooLarge(r);
  } else if (code == CURLE_WRITE_ERROR && writeFailed_) {
    r.result = WebRequestResult::DataProcessingError;
    r.error = "Cannot write " + spec_.file.string();
  } else if (code != CURLE_OK) {
    r.result = WebRequestResult::ConnectionError;
    r.error = std::string(Summary(code)) + " (" + (errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code)) + ")";
  } else if (status_ >= 400) {
    r.result = WebRequestResult::ProtocolError;
    r.error = statusLine_.empty() ? "HTTP " + std::to_string(status_) : statusLine_;
    r.body = std::move(body_);
  } else {
    r.result = WebRequestResult::Success;
    r.body = std::move(body_);
    if (!spec_.file.empty() && !KeepTempFile(r)) r.result = WebRequestResult::DataProcessingError;
  }
  HandOver(std::move(r));
}

void Transfer::Fail(WebRequestResult result, std::string error) {
  WebResponse r;
  r.result = result;
  r.error = std::move(error);
  r.aborted = result == WebRequestResult::ConnectionError && abortRequested_;
  HandOver(std::move(r));
}

void Transfer::HandOver(WebResponse response) {
  DiscardTempFile();
  // Once only: the sink may hold the last reference to what owns this transfer.
  if (sink_) {
    TransferSink* sink = sink_.get();
    sink->Deliver(std::move(sink_), std::move(response));
  }
}

TransferProgress Transfer::progress() const {
  return {uploaded_.load(std::memory_order_relaxed), uploadTotal_.load(std::memory_order_relaxed),
          downloaded_.load(std::memory_order_relaxed), downloadTotal_.load(std::memory_order_relaxed)};
}

std::size_t Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<Transfer*>(self);
  const std::size_t n = size * count;
  // Only a successful reply goes to the file; an error page stays in memory for the error text.
  const bool toFile = t->tempFile_ && t->status_ >= 200 && t->status_ < 300;
  const std::uint64_t held = toFile ? t->fileBytes_ : t->body_.size();
  const std::uint64_t cap = toFile ? t->spec_.maxFileBytes : t->spec_.maxBodyBytes;
  // Held never passes cap, so the difference cannot wrap.
  if (n > cap - held) {
    t->passedCap_ = cap;
    return 0;
  }
  if (toFile) {
    if (std::fwrite(data, 1, n, t->tempFile_) != n) {
      t->writeFailed_ = true;
      return 0;
    }
    t->fileBytes_ += n;
    return n;
  }
  t->body_.insert(t->body_.end(), data, data + n);
  return n;
}

std::size_t Transfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<Transfer*>(self);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line: an interim or redirect reply before it no longer counts.
    t->statusLine_ = Trim(line);
    std::size_t space = line.find(' ');
    t->status_ = space == line.npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
    t->headers_.clear();
    t->body_.clear();
    return n;
  }
  std::size_t colon = line.find(':');
  if (colon != line.npos) t->headers_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  return n;
}

int Transfer::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
  auto* t = static_cast<Transfer*>(self);
  t->downloadTotal_.store(dlTotal, std::memory_order_relaxed);
  t->downloaded_.store(dlNow, std::memory_order_relaxed);
  t->uploadTotal_.store(ulTotal, std::memory_order_relaxed);
  t->uploaded_.store(ulNow, std::memory_order_relaxed);
  return t->abortRequested_ ? 1 : 0;
}

void Transfer::RefuseTooLarge(WebResponse& response) {
  // The library refuses an announced length before any byte of the body, against the cap set then.
  if (passedCap_ == 0) passedCap_ = spec_.file.empty() ? spec_.maxBodyBytes : spec_.maxFileBytes;
  response.result = WebRequestResult::DataProcessingError;
  response.tooLarge = true;
  response.error = "The reply is larger than " + std::to_string(passedCap_) + " bytes";
  Debug::LogError("[WebRequest] refused a reply larger than " + std::to_string(passedCap_) + " bytes from " +
                  Redaction::Url(spec_.url));
}

bool Transfer::OpenTempFile() {
  tempPath_ = TempPathFor(spec_.file);
  tempFile_ = std::fopen(tempPath_.c_str(), "wb");
  if (!tempFile_) tempPath_.clear();
  return tempFile_ != nullptr;
}

void Transfer::DiscardTempFile() {
  if (tempFile_) {
    std::fclose(tempFile_);
    tempFile_ = nullptr;
  }
  if (!tempPath_.empty()) {
    std::error_code ec;
    std::filesystem::remove(tempPath_, ec);
    tempPath_.clear();
  }
}

bool Transfer::KeepTempFile(WebResponse& response) {
  const bool flushed = std::fclose(tempFile_) == 0;
  tempFile_ = nullptr;
  std::error_code ec;
  if (flushed) std::filesystem::rename(tempPath_, spec_.file, ec);
  if (!flushed || ec) {
    response.error = "Cannot write " + spec_.file.string() + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  tempPath_.clear();
  response.file = spec_.file;
  return true;
}

}  // namespace Engine
