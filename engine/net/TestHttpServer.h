// TestHttpServer: a bare cpp-httplib server on its own thread, for the tests that need what the dev
// backend does not offer: a body cut short, the peer's port, another bind address, TLS. The test
// owns it; routes are set on server() before Start. Tests only.
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "apps/devbackend/Connections.h"

namespace Engine {

class TestHttpServer {
 public:
  explicit TestHttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->set_tcp_nodelay(true);
  }
  ~TestHttpServer() {
    server_->stop();
    // Kept-alive connections would hold the server's workers until their time-out.
    if (port_ > 0) Plimora::Dev::ShutdownConnections(port_);
    if (thread_.joinable()) thread_.join();
  }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  httplib::Server& server() { return *server_; }

  bool Start(const std::string& host = "127.0.0.1") {
    port_ = server_->bind_to_any_port(host);
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace Engine
