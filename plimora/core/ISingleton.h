// ISingletonBase and ISingleton<T>: the process-wide services. A service does not exist until the
// first Instance(): that makes a scene object named after T, attaches the service (its Awake runs
// then), registers it, calls Init() and keeps the object across scene loads. CleanUp removes it;
// the next Instance() makes a fresh one. The engine's object table owns the service; a destroyed
// service reads as absent. Main thread only.
//
//   class SoundManager : public Plimora::ISingleton<SoundManager> { ... };
//   SoundManager::Instance()->PlayBGM(path);
//   if (auto* sound = SoundManager::GetInstance()) sound->StopAllBGMs();   // never creates
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/core/TypeName.h"

namespace Plimora {

// Lets the start scene clean up every live service without knowing its type.
class ISingletonBase : public Engine::Behaviour {
 public:
  // True when the service removed itself; a service that must survive the start scene refuses
  // unless forced.
  virtual bool CleanUp(bool force) = 0;

 protected:
  ISingletonBase() = default;
  ISingletonBase(const ISingletonBase& other) = default;
};

template <class T>
class ISingleton : public ISingletonBase {
 public:
  static T* Instance() {
    if (T* live = GetInstance()) return live;
    Engine::GameObject* carrier = Engine::GameObject::Create(TypeName<T>());
    T* service = carrier->AddComponent<T>();
    // Registered before Init, so an Init that reads Instance() gets this service.
    instance_ = service;
    service->Init();
    Engine::DontDestroyOnLoad(carrier);
    carrier_ = carrier;
    return service;
  }

  static T* GetInstance() { return instance_.get(); }

  // Forced clean-up: the live service's CleanUp(true), forgotten when it agrees.
  static void CleanUpInstance() {
    if (T* live = GetInstance(); live && live->CleanUp(true)) instance_ = nullptr;
  }

  virtual void Init() {}

  // The object goes at the end of the frame; the service is forgotten now, so the next Instance()
  // in this frame already makes a new one.
  bool CleanUp(bool /*force*/) override {
    if (Engine::GameObject* carrier = carrier_.get()) Engine::Destroy(carrier);
    instance_ = nullptr;
    carrier_ = nullptr;
    return true;
  }

 protected:
  ISingleton() = default;
  ISingleton(const ISingleton& other) = default;

 private:
  static inline Engine::Ref<T> instance_;
  static inline Engine::Ref<Engine::GameObject> carrier_;
};

}  // namespace Plimora
