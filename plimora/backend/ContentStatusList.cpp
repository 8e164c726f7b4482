/*
 * Finds a switch by scanning the list from the front and turns its "Y"/"N" text into a flag.
 */
#include "plimora/backend/ContentStatusList.h"

#include <algorithm>

#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {

bool ContentStatus::contentActivation() const {
  return PlimoraDataBaseExtension::StringToBool(contentActivationYn, false);
}

const ContentStatus* ContentStatusList::GetContentStatus(std::int32_t contentStatusSeqNo) const {
  auto it = std::find_if(contentStatus.begin(), contentStatus.end(),
                         [&](const ContentStatus& s) { return s.contentStatusSeqNo == contentStatusSeqNo; });
  // Points into the vector, so it is valid only while the list lives unchanged.
  return it == contentStatus.end() ? nullptr : &*it;
}

}  // namespace Plimora::Network
