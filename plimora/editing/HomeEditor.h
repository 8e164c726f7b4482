// HomeEditor: the editor of the user's home, started from the home's edit button. So far only
// whether an edit has been started; the editing itself comes with the editors' own work. One per
// process (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class HomeEditor : public ISingleton<HomeEditor> {
 public:
  HomeEditor() = default;
  HomeEditor(const HomeEditor& other) = default;

  void StartHomeEdit() { _isEditing = true; }
  bool IsEditing() const { return _isEditing; }

 private:
  bool _isEditing = false;
};

}  // namespace Plimora
