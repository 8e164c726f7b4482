#include "apps/devbackend/DevBackend.h"

#include <httplib.h>

#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "apps/devbackend/ConnectionDeadlines.h"
#include "apps/devbackend/Connections.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/Profile.h"
#include "apps/devbackend/ReplyScript.h"
#include "apps/devbackend/RequestCapture.h"
#include "apps/devbackend/RequestLog.h"
#include "apps/devbackend/StaticFiles.h"

namespace Plimora::Dev {
namespace {

// The library closes a kept-alive connection after its maximum number of requests; 2^30
// (1,073,741,824) puts that out of reach in practice.
constexpr std::size_t kKeepAliveRequests = std::size_t(1) << 30;

// Drops one slash at most: "/Account/SignInV3" and "Account/SignInV3" give the same key. Paths for
// scripts, handlers, mounts and the request log all pass through here, so they compare alike.
std::string WithoutLeadingSlash(std::string_view path) {
  return std::string(!path.empty() && path.front() == '/' ? path.substr(1) : path);
}

}  // namespace

struct DevBackend::Impl {
  RequestLog log;
  ReplyScript script;
  StaticFiles files;

  mutable std::mutex mutex;  // guards everything below
  std::condition_variable stopping;
  bool stopRequested = false;
  // Shared, so that a request can go on using a handler that Handle replaces meanwhile.
  std::map<std::string, std::shared_ptr<const Handler>, std::less<>> handlers;
  std::shared_ptr<Profile> profile;  // the last one loaded
  std::unique_ptr<httplib::Server> server;
  std::unique_ptr<ConnectionDeadlines> deadlines;  // while listening
  std::thread listener;
  int port = 0;
  Limits limits;

  void Serve(const httplib::Request& req, httplib::Response& res, RecordedRequest recorded);
  Reply Answer(const RecordedRequest& request);
  Reply FileReply(const RecordedRequest& request, const StaticFiles::Lookup& found);
  // False when Stop came first.
  bool Wait(std::chrono::milliseconds delay);
};

// The request is logged before it is answered, so WaitForRequest can see it while its reply is
// still being delayed.
void DevBackend::Impl::Serve(const httplib::Request& req, httplib::Response& res, RecordedRequest recorded) {
  log.Add(recorded);
  Reply reply = Answer(recorded);
  bool stopped = !Wait(reply.delay);
  // A scripted fault also waits out its delay first. When Stop ends the wait, the connection is
  // cut rather than answered early.
  if (stopped || reply.fault == Reply::Fault::CloseConnection) {
    ShutdownConnection(req.local_port, req.remote_port);
    return;
  }
  res.status = reply.status;
  for (const auto& [name, value] : reply.headers) res.set_header(name, value);
  res.set_content(reply.body, reply.contentType);
}

// The order is the precedence: a scripted reply, then a handler, then a file, then a 404 with a
// log line.
Reply DevBackend::Impl::Answer(const RecordedRequest& request) {
  if (auto scripted = script.Next(request.path)) return *scripted;
  std::shared_ptr<const Handler> handler;
  {
    std::lock_guard lock(mutex);
    if (auto it = handlers.find(request.path); it != handlers.end()) handler = it->second;
  }
  // Called after the mutex is released: a handler may be slow, or may call back into methods that
  // lock it.
  if (handler) return (*handler)(request);
  auto found = files.Find(request.path);
  // Files answer GET only, so a POST to a path under a mounted prefix falls through to the 404
  // below.
  if (found.outcome != StaticFiles::Outcome::NotServed && request.method == "GET") return FileReply(request, found);
  std::cerr << "[devbackend] no reply for " << request.method << " " << request.path << "\n";
  return Reply::Raw("no reply for " + request.path + "\n", "text/plain; charset=utf-8", 404);
}

Reply DevBackend::Impl::FileReply(const RecordedRequest& request, const StaticFiles::Lookup& found) {
  if (found.outcome == StaticFiles::Outcome::Refused) {
    std::cerr << "[devbackend] refused file path " << request.path << "\n";
    return Reply::Raw("refused\n", "text/plain; charset=utf-8", 403);
  }
  std::string bytes;
  // A file that was found but cannot be read also ends as a 404.
  if (found.outcome != StaticFiles::Outcome::Found || !ReadTextFile(found.file, bytes))
    return Reply::Raw("not found\n", "text/plain; charset=utf-8", 404);
  return Reply::Raw(std::move(bytes), StaticFiles::ContentTypeFor(found.file));
}

// wait_for gives up the mutex while it sleeps, so other requests and Stop can go on. With no delay
// it just reports whether Stop has been called.
bool DevBackend::Impl::Wait(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex);
  if (delay.count() <= 0) return !stopRequested;
  return !stopping.wait_for(lock, delay, [&] { return stopRequested; });
}

DevBackend::DevBackend() : impl_(std::make_unique<Impl>()) {}

DevBackend::~DevBackend() { Stop(); }

bool DevBackend::Start(int port) {
  if (IsRunning()) {
    std::cerr << "[devbackend] Start: already listening on " << Port() << "\n";
    return false;
  }
  // Copied once: a later SetLimits leaves the running server's deadlines, body size and worker
  // count as they are until the next Start.
  Limits limits;
  {
    std::lock_guard lock(impl_->mutex);
    limits = impl_->limits;
  }
  auto server = std::make_unique<httplib::Server>();
  server->set_tcp_nodelay(true);
  server->set_keep_alive_max_count(kKeepAliveRequests);
  server->set_payload_max_length(limits.maxBodyBytes);
  // Each keep-alive connection holds a worker for its lifetime, and slow replies hold theirs.
  server->new_task_queue = [n = limits.workerThreads] { return new httplib::ThreadPool(n); };
  // The callbacks keep this bare pointer. It stays valid because the destructor calls Stop, which
  // joins the listener before impl_ is destroyed.
  Impl* impl = impl_.get();
  // The deadlines are made before the listener runs and go after it has stopped.
  server->set_logger(
      [impl](const httplib::Request& req, const httplib::Response&) { impl->deadlines->Replied(req.remote_port); });
  auto withBody = [impl, maxBody = limits.maxBodyBytes](const httplib::Request& req, httplib::Response& res,
                                                        const httplib::ContentReader& reader) {
    impl->deadlines->HeadRead(req.remote_port);
    std::optional<RecordedRequest> recorded = CaptureRequest(req, reader, maxBody);
    impl->deadlines->BodyRead(req.remote_port);
    if (!recorded) {
      std::cerr << "[devbackend] refused a body of more than " << maxBody << " bytes for " << req.path << "\n";
      res.status = 413;
      // Part of the refused body may still be unread on the connection, where it would be taken
      // for the next request.
      res.set_header("Connection", "close");
      return;
    }
    impl->Serve(req, res, std::move(*recorded));
  };
  // A GET is treated as having no body, so it goes straight to the state without a deadline.
  server->Get(".*", [impl](const httplib::Request& req, httplib::Response& res) {
    impl->deadlines->BodyRead(req.remote_port);
    impl->Serve(req, res, CaptureRequest(req));
  });
  server->Post(".*", withBody);
  server->Put(".*", withBody);
  server->Patch(".*", withBody);
  server->Delete(".*", withBody);

  // Bound before the listener thread starts, so a port in use is reported here as false and the
  // real port is known for the deadlines.
  int bound = port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    std::cerr << "[devbackend] Start: cannot bind 127.0.0.1:" << port << "\n";
    return false;
  }
  impl_->deadlines = std::make_unique<ConnectionDeadlines>(
      ConnectionDeadlines::Deadlines{limits.headDeadline, limits.bodyDeadline}, bound);
  // The server object stays where it is when its unique_ptr moves into Impl below, so the thread's
  // pointer remains good.
  httplib::Server* raw = server.get();
  std::thread listener([raw] { raw->listen_after_bind(); });
  // stop() is ignored until the accept loop runs, so Stop must not race ahead of it.
  while (!raw->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // From here on IsRunning and Port report the server; a failed Start leaves both unchanged.
  std::lock_guard lock(impl_->mutex);
  impl_->stopRequested = false;
  impl_->port = bound;
  impl_->listener = std::move(listener);
  impl_->server = std::move(server);
  return true;
}

// Does nothing when no server is held, so the destructor may follow an explicit Stop.
void DevBackend::Stop() {
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  int port = 0;
  {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->server) return;
    impl_->stopRequested = true;
    // Taken out under the lock so that one caller does the stopping, while the join below runs
    // without the mutex, which workers need in Answer and Wait.
    server = std::move(impl_->server);
    listener = std::move(impl_->listener);
    port = std::exchange(impl_->port, 0);
  }
  impl_->stopping.notify_all();
  server->stop();
  // Idle keep-alive connections would otherwise hold their workers until their time-out.
  ShutdownConnections(port);
  // The listener returns after the library's worker pool has finished, so no callback can touch
  // the deadlines once they are reset.
  listener.join();
  impl_->deadlines.reset();
}

bool DevBackend::IsRunning() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->server != nullptr;
}

int DevBackend::Port() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->port;
}

void DevBackend::SetLimits(const Limits& limits) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->limits = limits;
  }
  // The log takes its new limits at once, unlike the server's, which are read in Start.
  impl_->log.SetLimits({limits.recordedRequests, limits.recordedBytes});
}

std::string DevBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/"; }

void DevBackend::Script(std::string_view path, Reply reply) {
  impl_->script.Push(WithoutLeadingSlash(path), std::move(reply));
}

void DevBackend::ClearScripts() { impl_->script.Clear(); }

void DevBackend::Handle(std::string_view path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handlers[WithoutLeadingSlash(path)] = std::make_shared<const Handler>(std::move(handler));
}

void DevBackend::ServeFiles(std::string_view prefix, std::filesystem::path folder) {
  std::string p = WithoutLeadingSlash(prefix);
  // "files" and "/files/" both become "files/"; an empty prefix stays empty.
  if (!p.empty() && p.back() != '/') p += '/';
  impl_->files.Mount(std::move(p), std::move(folder));
}

std::optional<std::filesystem::path> DevBackend::FileFor(std::string_view urlPath) const {
  auto found = impl_->files.Find(WithoutLeadingSlash(urlPath));
  if (found.outcome != StaticFiles::Outcome::Found) return std::nullopt;
  return found.file;
}

// Handlers are installed and the profile is kept only after a successful load; on failure the
// profile held before stays in place.
Status DevBackend::LoadProfile(const std::filesystem::path& folder) {
  auto profile = std::make_shared<Profile>(*this);
  Status status = profile->Load(folder);
  if (!status) {
    std::cerr << "[devbackend] profile " << folder << ": " << status.ToString() << "\n";
    return status;
  }
  // Done before the lock is taken, since Handle locks the same mutex and it is not recursive.
  profile->Install(*this);
  std::lock_guard lock(impl_->mutex);
  impl_->profile = profile;
  return status;
}

std::filesystem::path DevBackend::DefaultProfileFolder() { return DEVBACKEND_DEFAULT_PROFILE; }

// Like the other TEST_ methods, copies the profile pointer under the lock and uses it after, so a
// LoadProfile meanwhile cannot destroy it. Without a profile nothing happens.
void DevBackend::TEST_SetCoins(int userSeqNo, int coins) {
  std::shared_ptr<Profile> profile;
  {
    std::lock_guard lock(impl_->mutex);
    profile = impl_->profile;
  }
  if (profile) profile->Accounts().TEST_SetCoins(userSeqNo, coins);
}

Status DevBackend::TEST_HireColleague(std::string_view employee) {
  std::shared_ptr<Profile> profile;
  {
    std::lock_guard lock(impl_->mutex);
    profile = impl_->profile;
  }
  if (!profile) return Status::Error("no profile", "TEST_HireColleague");
  // Text that is not JSON does not throw here; it becomes a discarded value, which is handed to
  // Hire.
  const Json seeded = Json::parse(employee, nullptr, false);
  return profile->Organization().Hire(seeded, "TEST_HireColleague");
}

void DevBackend::TEST_SetPlimoraTv(std::string streamUrl, bool onAir) {
  std::shared_ptr<Profile> profile;
  {
    std::lock_guard lock(impl_->mutex);
    profile = impl_->profile;
  }
  if (profile) profile->PlimoraTv().SetChannel(std::move(streamUrl), onAir);
}

// Returns 0 when no profile is loaded.
int DevBackend::TEST_PublishRndPlay(std::string assetFilePath, int assetVersionNo, std::string date) {
  std::shared_ptr<Profile> profile;
  {
    std::lock_guard lock(impl_->mutex);
    profile = impl_->profile;
  }
  return profile ? profile->RndPlay().Publish(std::move(assetFilePath), assetVersionNo, std::move(date)) : 0;
}

std::string DevBackend::TEST_IssueToken(int userSeqNo, std::chrono::seconds lifetime) {
  std::shared_ptr<Profile> profile;
  {
    std::lock_guard lock(impl_->mutex);
    profile = impl_->profile;
  }
  return profile ? profile->Tokens().Issue(userSeqNo, lifetime).accessToken : std::string();
}

std::vector<RecordedRequest> DevBackend::Requests(std::string_view path) const {
  return impl_->log.Requests(WithoutLeadingSlash(path));
}

std::optional<RecordedRequest> DevBackend::LastRequest(std::string_view path) const {
  return impl_->log.Last(WithoutLeadingSlash(path));
}

std::optional<RecordedRequest> DevBackend::WaitForRequest(std::string_view path,
                                                          std::chrono::milliseconds timeout) const {
  return impl_->log.WaitFor(WithoutLeadingSlash(path), timeout);
}

void DevBackend::ClearRecorded() { impl_->log.Clear(); }

}  // namespace Plimora::Dev
