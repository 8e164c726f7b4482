// IosContact: the contact pick of the other phone platform, whose native side reports the chosen
// contact by calling onContactResult; starting does not open a picker by itself. One static
// callback, handed the contact on the main thread once. StartContact on the main thread;
// onContactResult from any thread.
#pragma once

#include <functional>
#include <string>

namespace Plimora {

class IosContact {
 public:
  using OnContact = std::function<void(const std::string& name, const std::string& phoneNo)>;

  static void StartContact(OnContact onContactSelected);
  static void onContactResult(const std::string& name, const std::string& phoneNo);
};

}  // namespace Plimora
