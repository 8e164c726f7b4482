// BundleDownload: fetching one bundle for the app: from the cache when the address and version are
// there, else over HTTP with the caller's headers, checked against the server's CRC and the file's
// own checks, then stored in the cache. The bearer token goes only to the backend's own file base:
// an "Authorization" header is sent only when the address lies on one of the bases given to
// SetOwnBases, so a bundle address from server data that points elsewhere gets none. Poll isDone()
// and downloadProgress() once a frame, or await SendAsync. A damaged or mismatching download is
// refused (DataProcessingError) and not cached.
// The caller owns it and keeps it alive while it runs; destroying it aborts the transfer. Main
// thread only.
//
//   Engine::BundleDownload request(url, version, crc);
//   request.SetRequestHeader("Authorization", "Bearer " + token);
//   request.SetOwnBases({downloadBase});
//   request.Send();
//   while (!request.isDone()) { progress = request.downloadProgress(); co_await Engine::NextFrame(); }
//   if (request.result() != Engine::WebRequestResult::Success) Fail(request.error());
//   else Keep(request.bundle());
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/WebRequest.h"

namespace Engine {

class BundleDownload {
 public:
  BundleDownload(std::string url, std::uint32_t version, std::uint32_t crc);
  BundleDownload(const BundleDownload&) = delete;
  BundleDownload& operator=(const BundleDownload&) = delete;
  ~BundleDownload();

  const std::string& url() const { return url_; }
  // Before Send. A header of the same name (names compare without case) is replaced.
  void SetRequestHeader(std::string name, std::string value);
  // The addresses (scheme, host and port) that may receive the "Authorization" header.
  void SetOwnBases(std::vector<std::string> bases) { ownBases_ = std::move(bases); }
  // Starts; once per request. A cached bundle is done at once.
  void Send();
  // Sends and completes with the bundle, or the failure as a Status. A cancelled token aborts the
  // transfer and fails the task with OperationCanceledException.
  Task<Result<std::shared_ptr<AssetBundle>>> SendAsync(CancellationToken token = {});
  void Abort();

  bool isDone() const { return done_; }
  // 0..1; 1 once done.
  float downloadProgress() const;
  std::uint64_t downloadedBytes() const;
  // InProgress until done; Success, ConnectionError, ProtocolError or DataProcessingError after.
  WebRequestResult result() const { return result_; }
  long responseCode() const { return responseCode_; }
  const std::string& error() const { return error_; }
  bool fromCache() const { return fromCache_; }
  const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }

 private:
  bool TryCache();
  void AddHeaders(WebRequest& request) const;
  void OnResponse(const WebResponse& response);
  void Fail(WebRequestResult result, std::string error);

  std::string url_;
  std::uint32_t version_;
  std::uint32_t crc_;
  HeaderList headers_;
  std::vector<std::string> ownBases_;
  std::unique_ptr<WebRequest> request_;
  bool sent_ = false;
  bool done_ = false;
  bool fromCache_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace Engine
