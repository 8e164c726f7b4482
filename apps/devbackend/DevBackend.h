// DevBackend: a stand-in for the REST backend and the other outside HTTP servers (floor plan,
// AI chat, weather), listening on 127.0.0.1, with scripted replies, faults, recorded requests,
// static downloads and a profile that answers the main road. Tests own one per fixture; every
// method may be called from any thread while the server runs.
//
//   Plimora::Dev::DevBackend backend;
//   backend.LoadProfile(Plimora::Dev::DevBackend::DefaultProfileFolder());
//   backend.Start();                                   // ephemeral port
//   backend.Script("Account/GetLobbyInfo", Reply::HttpError(500, 500, "down"));
//   ... point the client at backend.BaseUrl() ...
//   auto sent = backend.WaitForRequest("Account/GetLobbyInfo", 2s);
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/Status.h"

namespace Plimora::Dev {

class DevBackend {
public:
  using Handler = std::function<Reply(const RecordedRequest&)>;
  // What one client can make the server spend: past them a request is refused (a body too large) or
  // its connection cut (a head or body that does not arrive in time).
  struct Limits {
    std::chrono::milliseconds headDeadline{10000};  // from the connection, or the last reply, to the head
    std::chrono::milliseconds bodyDeadline{30000};  // from the head to the end of the body
    std::size_t maxBodyBytes = 64 * 1024 * 1024;
    std::size_t workerThreads = 64;  // each connection holds one while it is open
    std::size_t recordedRequests = 10000;  // the oldest recorded requests go past these
    std::size_t recordedBytes = 64 * 1024 * 1024;
  };

  DevBackend();
  ~DevBackend();
  DevBackend(const DevBackend&) = delete;
  DevBackend& operator=(const DevBackend&) = delete;

  // Before Start; the defaults otherwise.
  void SetLimits(const Limits& limits);
  // Port 0 takes an ephemeral port. False (and a log line) when the port cannot be bound.
  bool Start(int port = 0);
  void Stop();
  bool IsRunning() const;
  int Port() const;
  // "http://127.0.0.1:<port>/": the base address that endpoint paths follow.
  std::string BaseUrl() const;

  // Paths are written without the leading "/", e.g. "Account/SignInV3". Scripts answer before
  // handlers and files, and skip the profile's token check.
  void Script(std::string_view path, Reply reply);
  void ClearScripts();
  // A computed reply for path; a later handler for the same path replaces the earlier one.
  void Handle(std::string_view path, Handler handler);
  // GETs under prefix (e.g. "files/") read files from folder.
  void ServeFiles(std::string_view prefix, std::filesystem::path folder);
  // The file a GET of urlPath would send, if any.
  std::optional<std::filesystem::path> FileFor(std::string_view urlPath) const;

  // Reads a profile folder and installs its handlers (see profiles/default/).
  Status LoadProfile(const std::filesystem::path& folder);
  static std::filesystem::path DefaultProfileFolder();

  // An access token of the loaded profile for that user, living for lifetime (0: expired at once);
  // empty without a profile.
  std::string TEST_IssueToken(int userSeqNo, std::chrono::seconds lifetime = std::chrono::hours(1));
  // The user's coin balance in the loaded profile, as if it had been earned or spent elsewhere.
  void TEST_SetCoins(int userSeqNo, int coins);
  // The in-app TV channel of the loaded profile, as if turned on or off centrally.
  void TEST_SetPlimoraTv(std::string streamUrl, bool onAir);
  // A new document board entry of the file at the path (none: without assets); its number.
  int TEST_PublishRndPlay(std::string assetFilePath, int assetVersionNo, std::string date = "2026-12-30");
  // A colleague without an account joins the loaded profile's organisation, as if hired elsewhere;
  // `employee` is an entry of organization.json's "employees".
  Status TEST_HireColleague(std::string_view employee);

  std::vector<RecordedRequest> Requests(std::string_view path) const;
  std::optional<RecordedRequest> LastRequest(std::string_view path) const;
  std::optional<RecordedRequest> WaitForRequest(std::string_view path, std::chrono::milliseconds timeout) const;
  void ClearRecorded();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Plimora::Dev
