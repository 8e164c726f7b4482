/*
 * Runs one bundle request to a single end state: Send tries the cache first and goes to the
 * network only when TryCache leaves the request open. Success and failure both set result_ before
 * done_, the flag that callers poll and SendAsync waits on. Bytes from either source pass through
 * AssetBundle::LoadFromMemory with the same CRC. Headers and own bases are read while Send builds
 * the request, so they must be set before it.
 */
#include "engine/assets/BundleDownload.h"

#include "engine/assets/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/Redaction.h"
#include "engine/net/Url.h"

namespace Engine {

BundleDownload::BundleDownload(std::string url, std::uint32_t version, std::uint32_t crc)
    : url_(std::move(url)), version_(version), crc_(crc) {}

BundleDownload::~BundleDownload() = default;

// WebRequest replaces a header of the same name, so the last value set wins.
void BundleDownload::SetRequestHeader(std::string name, std::string value) {
  headers_.emplace_back(std::move(name), std::move(value));
}

void BundleDownload::AddHeaders(WebRequest& request) const {
  const bool own = IsOwnOrigin(url_, ownBases_);
  bool dropped = false;
  for (const auto& [name, value] : headers_) {
    if (!own && HttpHeaders::SameName(name, "Authorization")) {
      dropped = true;
      continue;
    }
    request.SetRequestHeader(name, value);
  }
  if (dropped)
    Debug::Log("BundleDownload: " + Redaction::Url(url_) + " is off the backend's own bases; sent without the token");
}

void BundleDownload::Send() {
  if (sent_) {
    Debug::LogError("BundleDownload: " + url_ + " was already sent");
    return;
  }
  // Set before the cache is tried, so a request that the cache settles at once also refuses a
  // second Send and keeps its outcome.
  sent_ = true;
  if (TryCache()) return;
  request_ = std::make_unique<WebRequest>(WebRequest::Get(url_));
  AddHeaders(*request_);
  request_->Send([this](const WebResponse& response) { OnResponse(response); });
}

// A cached file is checked like a download; a damaged one is dropped and fetched again.
bool BundleDownload::TryCache() {
  std::optional<Bytes> cached = BundleCache::Read(url_, version_);
  if (!cached) return false;
  auto bundle = AssetBundle::LoadFromMemory(std::move(*cached), crc_);
  if (!bundle) {
    // True means the request is settled, not that it succeeded: InvalidArgument ends it as a
    // failure and leaves the cached file in place, while any other refusal deletes the file and
    // returns false so that Send downloads it.
    if (bundle.status().code() == StatusCode::InvalidArgument) {
      Fail(WebRequestResult::DataProcessingError, bundle.status().message());
      return true;
    }
    Debug::LogWarning("BundleDownload: the cached " + url_ + " version " + std::to_string(version_) +
                      " is refused (" + bundle.status().ToString() + "); fetching it again");
    BundleCache::Remove(url_, version_);
    return false;
  }
  bundle_ = std::move(*bundle);
  fromCache_ = true;
  result_ = WebRequestResult::Success;
  done_ = true;
  return true;
}

void BundleDownload::OnResponse(const WebResponse& response) {
  responseCode_ = response.responseCode;
  if (!response.ok()) return Fail(response.result, response.error);
  auto bundle = AssetBundle::LoadFromMemory(response.body, crc_);
  if (!bundle) return Fail(WebRequestResult::DataProcessingError, bundle.status().ToString());
  // Stored only after the bytes have loaded, so a refused download never reaches the cache. A
  // failing store costs a warning and no more: the bundle is still delivered.
  if (Status stored = BundleCache::Store(url_, version_, response.body); !stored.ok())
    Debug::LogWarning("BundleDownload: cannot cache " + url_ + ": " + stored.ToString());
  bundle_ = std::move(*bundle);
  result_ = WebRequestResult::Success;
  done_ = true;
}

void BundleDownload::Fail(WebRequestResult result, std::string error) {
  Debug::LogError("BundleDownload: " + url_ + ": " + error);
  result_ = result;
  error_ = std::move(error);
  done_ = true;
}

void BundleDownload::Abort() {
  if (request_) request_->Abort();
}

float BundleDownload::downloadProgress() const {
  // Tested first because a cache hit has no request_ to ask. A failed request reports 1 as well.
  if (done_) return 1;
  return request_ ? request_->downloadProgress() : 0;
}

std::uint64_t BundleDownload::downloadedBytes() const { return request_ ? request_->downloadedBytes() : 0; }

Task<Result<std::shared_ptr<AssetBundle>>> BundleDownload::SendAsync(CancellationToken token) {
  Send();
  if (!done_) {
    // Reached only while the request is still open, so a token that is already cancelled does not
    // keep a cached bundle from being returned.
    auto registration = token.Register([this] { Abort(); });
    co_await WaitUntil([this] { return done_; }, token);
  }
  if (result_ == WebRequestResult::Success) co_return bundle_;
  // Refused bytes become Malformed; a lost connection or an HTTP error such as 404 becomes
  // Unavailable.
  co_return Status(result_ == WebRequestResult::DataProcessingError ? StatusCode::Malformed : StatusCode::Unavailable,
                   error_);
}

}  // namespace Engine
