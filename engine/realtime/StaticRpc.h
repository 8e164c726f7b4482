// StaticRpc<Args...>: a remote call bound to no object, declared once per program (a static member or a
// global) under a name that every client shares. Any member of the session may send it; every member
// runs it, the sender at once (unless InvokeLocal is off), also while it has no connection. The receiver
// learns the real sender through RpcInfo. Main thread only.
//
//   static void OnShared(Engine::NetworkRunner& runner, const Engine::PlayerRef& target, const int32_t& index,
//                        Engine::RpcInfo info);
//   Engine::StaticRpc<Engine::PlayerRef, int32_t> SharedCharacterRpc{"SharedCharacter", &OnShared};
//   SharedCharacterRpc(*runner, player, 3);
#pragma once

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/realtime/RpcArgs.h"
#include "engine/realtime/RpcMethod.h"

namespace Engine {

class NetworkRunner;

class StaticRpcBase {
 public:
  StaticRpcBase(const StaticRpcBase&) = delete;
  StaticRpcBase& operator=(const StaticRpcBase&) = delete;
  virtual ~StaticRpcBase();

  const char* Name() const { return name_; }
  uint32_t Key() const { return key_; }  // from the name; the same in every client
  bool InvokeLocal() const { return options_.InvokeLocal; }
  // Runs the call from arguments that arrived; false when they do not decode.
  virtual bool Dispatch(NetworkRunner& runner, const uint8_t* args, std::size_t size, RpcInfo info) = 0;

  // The declared call of that key, or null.
  static StaticRpcBase* Find(uint32_t key);

 protected:
  StaticRpcBase(const char* name, RpcOptions options);
  void Invoke(NetworkRunner& runner, std::vector<uint8_t> args, const std::function<void(RpcInfo)>& runHere);

 private:
  const char* name_;
  uint32_t key_;
  RpcOptions options_;
};

template <class... Args>
class StaticRpc : public StaticRpcBase {
 public:
  using Handler = std::function<void(NetworkRunner&, const Args&..., RpcInfo)>;

  StaticRpc(const char* name, Handler handler, RpcOptions options = {})
      : StaticRpcBase(name, options), handler_(std::move(handler)) {}

  void operator()(NetworkRunner& runner, const Args&... args) {
    Realtime::RpcWriter writer;
    (writer.Put(args), ...);
    Invoke(runner, writer.Take(), [&](RpcInfo info) { handler_(runner, args..., info); });
  }

  bool Dispatch(NetworkRunner& runner, const uint8_t* data, std::size_t size, RpcInfo info) override {
    Realtime::RpcReader reader(data, size);
    std::tuple<std::decay_t<Args>...> values;
    bool ok = std::apply([&](auto&... v) { return (reader.Get(v) && ...); }, values);
    if (!ok || !reader.AtEnd()) return false;
    std::apply([&](const auto&... v) { handler_(runner, v..., info); }, values);
    return true;
  }

 private:
  Handler handler_;
};

}  // namespace Engine
