// RpcMethod<D, Args...>: a remote call of a NetworkBehaviour, declared as a member. Calls are numbered
// from 1 in declaration order within their class; each names who may send it (RpcSources) and who runs
// it (RpcTargets). A refused sender logs and sends nothing; a call whose sender is among its targets
// also runs on the sender at once (unless InvokeLocal is off), connected or not. Arguments travel as
// RpcArgs; the receiver learns the real sender through RpcInfo. Main thread only.
//
//   class Pet : public Engine::NetworkBehaviour {
//    public:
//     Engine::RpcMethod<Pet> OnHugedRpc{this, Engine::RpcSources::StateAuthority, Engine::RpcTargets::All,
//                                       &Pet::OnHuged};
//     void OnHuged(Engine::RpcInfo info);
//   };
//   pet->OnHugedRpc();
#pragma once

#include <functional>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/realtime/PlayerRef.h"
#include "engine/realtime/RpcArgs.h"

namespace Engine {

class NetworkBehaviour;

// Roles of a client towards one object, as bits: whoever may send a call, and whoever runs it.
enum class RpcSources : uint8_t { StateAuthority = 1, InputAuthority = 2, Proxies = 4, All = 7 };
enum class RpcTargets : uint8_t { StateAuthority = 1, InputAuthority = 2, Proxies = 4, All = 7 };

struct RpcInfo {
  PlayerRef Source;
  bool IsInvokeLocal = false;
};

struct RpcOptions {
  bool InvokeLocal = true;
};

class RpcMethodBase {
 public:
  RpcMethodBase& operator=(const RpcMethodBase&) = delete;
  virtual ~RpcMethodBase() = default;

  uint16_t WireNumber() const { return wireNumber_; }
  int Number() const { return wireNumber_ & 0xFF; }  // within its class, from 1
  RpcSources Sources() const { return sources_; }
  RpcTargets Targets() const { return targets_; }
  bool InvokeLocal() const { return options_.InvokeLocal; }
  // Runs the call from arguments that arrived; false when they do not decode.
  virtual bool Dispatch(const uint8_t* args, std::size_t size, RpcInfo info) = 0;

 protected:
  RpcMethodBase(NetworkBehaviour* owner, std::type_index cls, RpcSources sources, RpcTargets targets,
                RpcOptions options);
  RpcMethodBase(const RpcMethodBase& other);

  // Checks the local sender, sends the arguments and runs the call here when this client is a target.
  void Invoke(std::vector<uint8_t> args, const std::function<void(RpcInfo)>& runHere);
  NetworkBehaviour& Owner() const { return *owner_; }

 private:
  NetworkBehaviour* owner_;
  std::type_index class_;
  RpcSources sources_;
  RpcTargets targets_;
  RpcOptions options_;
  uint16_t wireNumber_ = 0;
};

template <class D, class... Args>
class RpcMethod : public RpcMethodBase {
  using Call = std::function<void(D&, const Args&..., RpcInfo)>;

 public:
  RpcMethod(D* owner, RpcSources sources, RpcTargets targets, void (D::*handler)(Args...), RpcOptions options = {})
      : RpcMethodBase(owner, typeid(D), sources, targets, options),
        call_([handler](D& d, const Args&... a, RpcInfo) { (d.*handler)(a...); }) {}
  RpcMethod(D* owner, RpcSources sources, RpcTargets targets, void (D::*handler)(Args..., RpcInfo),
            RpcOptions options = {})
      : RpcMethodBase(owner, typeid(D), sources, targets, options),
        call_([handler](D& d, const Args&... a, RpcInfo info) { (d.*handler)(a..., info); }) {}
  RpcMethod(const RpcMethod& other) : RpcMethodBase(other), call_(other.call_) {}

  void operator()(const Args&... args) {
    Realtime::RpcWriter writer;
    (writer.Put(args), ...);
    Invoke(writer.Take(), [&](RpcInfo info) { call_(static_cast<D&>(Owner()), args..., info); });
  }

  bool Dispatch(const uint8_t* data, std::size_t size, RpcInfo info) override {
    Realtime::RpcReader reader(data, size);
    std::tuple<std::decay_t<Args>...> values;
    bool ok = std::apply([&](auto&... v) { return (reader.Get(v) && ...); }, values);
    if (!ok || !reader.AtEnd()) return false;
    std::apply([&](const auto&... v) { call_(static_cast<D&>(Owner()), v..., info); }, values);
    return true;
  }

 private:
  Call call_;
};

}  // namespace Engine
