// IGeneratedDynamicLinkCallback: what a screen that asks for an invite link implements to receive
// it: the short link, or on failure the long one. Called on the main thread; a callback that is
// also an engine object is not called once it has been destroyed.
#pragma once

#include <exception>
#include <string>

namespace Plimora {

class IGeneratedDynamicLinkCallback {
 public:
  virtual ~IGeneratedDynamicLinkCallback() = default;
  virtual void OnGeneratedShortUrlCallBack(const std::string& shortDLinkUrl) = 0;
  // `exception` is null when the backend simply gave no short link.
  virtual void OnErrorCallback(const std::string& longDLinkUrl, std::exception_ptr exception) = 0;
};

}  // namespace Plimora
