// AndroidContact: one contact pick through the phone's contact picker. The object owns its callback
// proxy; the chosen contact is handed to the main thread once. Main thread; the phone answers on
// its own thread.
//
//   auto contact = std::make_shared<Plimora::AndroidContact>();
//   contact->StartContact([](const std::string& name, const std::string& phone) { Fill(name, phone); });
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/NativeActivity.h"

namespace Plimora {

class AndroidContact {
 public:
  using OnContact = std::function<void(const std::string& name, const std::string& phone)>;

  // Stands for the activity's callback interface.
  class ContactCallback : public Engine::ContactCallback {
   public:
    void Set(OnContact onContactSelected);
    void onContactSelected(const std::string& name, const std::string& phone) override;

   private:
    std::mutex mutex_;
    OnContact OnContactSelected;
  };

  // Opens the picker; the callback runs on the main thread once, with the chosen name and number.
  void StartContact(OnContact onContactSelected);

 private:
  std::shared_ptr<ContactCallback> callback_ = std::make_shared<ContactCallback>();
};

}  // namespace Plimora
