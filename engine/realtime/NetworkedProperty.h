// Networked<T>: a networked property of a NetworkBehaviour, declared as a member: it takes its place in
// the object's word block in declaration order (a base class's properties first), starts from its
// configured initial value on the spawning client, and may name a change handler, which may take the
// previous value (all zero words when the object has just spawned). Reading or writing
// outside the spawned span logs an invalid-operation error naming the class and the property, and
// nothing is read or written. Main thread only.
//
//   class PetController : public Engine::NetworkBehaviour {
//    public:
//     Engine::Networked<int32_t> Cap{this, "Cap"};
//     Engine::Networked<Engine::NetworkString<Engine::_16>> AnimationHash{
//         this, "AnimationHash", {}, &PetController::OnAnimationHashChanged};
//     void OnAnimationHashChanged();
//     Engine::Networked<int32_t> Team{this, "Team", 0, &PetController::OnTeamChanged};
//     void OnTeamChanged(const int32_t& previous);
//   };
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/realtime/NetworkDictionary.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/NetworkWords.h"

namespace Engine {

class NetworkBehaviour;

namespace Realtime {

template <class T, class = void>
struct NetworkedCodec;

template <>
struct NetworkedCodec<int32_t> {
  static constexpr int Words = 1;
  static void Write(int32_t* w, int32_t v) { w[0] = v; }
  static int32_t Read(const int32_t* w) { return w[0]; }
};
template <>
struct NetworkedCodec<bool> {
  static constexpr int Words = 1;
  static void Write(int32_t* w, bool v) { w[0] = v ? 1 : 0; }
  static bool Read(const int32_t* w) { return w[0] != 0; }
};
template <>
struct NetworkedCodec<float> {
  static constexpr int Words = 1;
  static void Write(int32_t* w, float v) { w[0] = CompressFloat(v); }
  static float Read(const int32_t* w) { return DecompressFloat(w[0]); }
};
template <>
struct NetworkedCodec<Vector3> {
  static constexpr int Words = 3;
  static void Write(int32_t* w, const Vector3& v) { WriteVector3(w, v); }
  static Vector3 Read(const int32_t* w) { return ReadVector3(w); }
};
template <>
struct NetworkedCodec<Quaternion> {
  static constexpr int Words = 4;
  static void Write(int32_t* w, const Quaternion& q) { WriteQuaternion(w, q); }
  static Quaternion Read(const int32_t* w) { return ReadQuaternion(w); }
};
template <class E>
struct NetworkedCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr int Words = 1;
  static void Write(int32_t* w, E v) { w[0] = static_cast<int32_t>(v); }
  static E Read(const int32_t* w) { return static_cast<E>(w[0]); }
};
template <class S>
struct NetworkedCodec<NetworkString<S>> {
  static constexpr int Words = NetworkString<S>::WordCount;
  static void Write(int32_t* w, const NetworkString<S>& v) { v.ToWords(w); }
  static NetworkString<S> Read(const int32_t* w) { return NetworkString<S>::FromWords(w); }
};

}  // namespace Realtime

// The untyped part of a networked property: its place in the block and its change handler.
class NetworkedProperty {
 public:
  // Given the property's words before the change.
  using Handler = std::function<void(NetworkBehaviour&, const int32_t* previous)>;

  NetworkedProperty& operator=(const NetworkedProperty&) = delete;
  virtual ~NetworkedProperty() = default;

  const char* Name() const { return name_; }
  int WordCount() const { return words_; }
  int Offset() const { return offset_; }  // within its behaviour's part of the block
  bool HasHandler() const { return static_cast<bool>(handler_); }
  void RunHandler(const int32_t* previous) const {
    if (handler_) handler_(*owner_, previous);
  }
  virtual void WriteInitial(int32_t* words) const = 0;

 protected:
  NetworkedProperty(NetworkBehaviour* owner, const char* name, int words, Handler handler);
  // A copy made while its behaviour is copied: it joins the new behaviour at the same place.
  NetworkedProperty(const NetworkedProperty& other);

  // The property's words, or null (with the error logged) outside the spawned span.
  int32_t* Words() const;

  template <class D>
  static Handler Bind(void (D::*onChanged)()) {
    if (!onChanged) return {};
    return [onChanged](NetworkBehaviour& b, const int32_t*) { (static_cast<D&>(b).*onChanged)(); };
  }
  template <class D, class T, class Codec>
  static Handler BindWithPrevious(void (D::*onChanged)(const T&)) {
    if (!onChanged) return {};
    return [onChanged](NetworkBehaviour& b, const int32_t* previous) {
      (static_cast<D&>(b).*onChanged)(Codec::Read(previous));
    };
  }

 private:
  NetworkBehaviour* owner_;
  const char* name_;
  int words_;
  int offset_ = 0;
  Handler handler_;
};

template <class T>
class Networked : public NetworkedProperty {
  using Codec = Realtime::NetworkedCodec<T>;

 public:
  Networked(NetworkBehaviour* owner, const char* name, T initial = T{})
      : NetworkedProperty(owner, name, Codec::Words, {}), initial_(std::move(initial)) {}
  template <class D>
  Networked(D* owner, const char* name, T initial, void (D::*onChanged)())
      : NetworkedProperty(owner, name, Codec::Words, Bind(onChanged)), initial_(std::move(initial)) {}
  template <class D>
  Networked(D* owner, const char* name, T initial, void (D::*onChanged)(const T& previous))
      : NetworkedProperty(owner, name, Codec::Words, BindWithPrevious<D, T, Codec>(onChanged)),
        initial_(std::move(initial)) {}
  Networked(const Networked& other) : NetworkedProperty(other), initial_(other.initial_) {}

  T Get() const {
    const int32_t* w = Words();
    return w ? Codec::Read(w) : T{};
  }
  void Set(const T& value) {
    if (int32_t* w = Words()) Codec::Write(w, value);
  }
  const T& Initial() const { return initial_; }
  void WriteInitial(int32_t* words) const override { Codec::Write(words, initial_); }

 private:
  T initial_;
};

// A networked dictionary is a view into the block; outside the spawned span the view writes nowhere.
template <class K, class V, int N>
class Networked<NetworkDictionary<K, V, N>> : public NetworkedProperty {
  using Dictionary = NetworkDictionary<K, V, N>;

 public:
  Networked(NetworkBehaviour* owner, const char* name) : NetworkedProperty(owner, name, Dictionary::WordCount, {}) {}
  template <class D>
  Networked(D* owner, const char* name, void (D::*onChanged)())
      : NetworkedProperty(owner, name, Dictionary::WordCount, Bind(onChanged)) {}
  Networked(const Networked& other) : NetworkedProperty(other) {}

  Dictionary Get() const {
    int32_t* w = Words();
    if (w) return Dictionary(w);
    scratch_.fill(0);
    return Dictionary(scratch_.data());
  }
  void WriteInitial(int32_t* words) const override { std::fill(words, words + Dictionary::WordCount, 0); }

 private:
  mutable std::array<int32_t, Dictionary::WordCount> scratch_{};
};

}  // namespace Engine
