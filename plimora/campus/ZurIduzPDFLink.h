// ZurIduzPDFLink: the link component of a page element of the campus's document viewer: the page it
// stands for. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class ZurIduzPDFLink : public Engine::Behaviour {
 public:
  int _page = 0;

  ZurIduzPDFLink() = default;
  ZurIduzPDFLink(const ZurIduzPDFLink& other) = default;
};

}  // namespace Plimora
