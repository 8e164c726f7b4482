/*
 * Keeps a program-wide table from a key, hashed from the name, to the declared call, so that a
 * received key leads back to its handler. Calls enter the table when constructed and leave it when
 * destroyed.
 */
#include "engine/realtime/StaticRpc.h"

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/realtime/NetworkRunner.h"

namespace Engine {
namespace {

// Function-local, so that calls declared as globals in other files may register before main.
std::unordered_map<uint32_t, StaticRpcBase*>& Registry() {
  static std::unordered_map<uint32_t, StaticRpcBase*> calls;
  return calls;
}

// FNV-1a: stable across builds and platforms, unlike std::hash.
uint32_t KeyOf(const char* name) {
  uint32_t h = 2166136261u;
  for (const char* c = name; *c; ++c) h = (h ^ static_cast<uint8_t>(*c)) * 16777619u;
  // Keeps 0 from being the key of a call.
  return h == 0 ? 1 : h;
}

}  // namespace

StaticRpcBase::StaticRpcBase(const char* name, RpcOptions options) : name_(name), key_(KeyOf(name)), options_(options) {
  // The first call with a key keeps it. The name is held as a pointer, so it has to outlive the
  // call.
  auto [it, added] = Registry().try_emplace(key_, this);
  if (!added)
    Debug::LogError(std::string("StaticRpc: \"") + name + "\" has the key of \"" + it->second->Name() +
                    "\"; it will not be received");
}

StaticRpcBase::~StaticRpcBase() {
  auto it = Registry().find(key_);
  // A call that lost its key to another must not remove the other's entry.
  if (it != Registry().end() && it->second == this) Registry().erase(it);
}

StaticRpcBase* StaticRpcBase::Find(uint32_t key) {
  auto it = Registry().find(key);
  return it == Registry().end() ? nullptr : it->second;
}

void StaticRpcBase::Invoke(NetworkRunner& runner, std::vector<uint8_t> args, const std::function<void(RpcInfo)>& runHere) {
  runner.SendStaticRpc(*this, std::move(args));
  // The local run does not depend on the outcome of the send.
  if (InvokeLocal()) runHere(RpcInfo{runner.LocalPlayer(), true});
}

}  // namespace Engine
