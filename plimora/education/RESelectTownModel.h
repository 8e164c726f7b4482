// RESelectTownModel: one education town of the town list: its number (id), its name (name and
// label), its picture (iconURL), its file, whether a class uses it and the scene that shows it.
// Held by std::shared_ptr, shared by the list and its row; main thread only.
#pragma once

#include <string>

#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class RESelectTownModel : public UI::ImageItemData {
 public:
  std::string educationTownFilePath;
  bool useClassRoomYn = false;
  std::string educationSceneName;
};

}  // namespace Plimora
