// AINPCPetCreateNamePanel: the pet chat's naming step: the typed name, or on cancel one of eight
// random names, is saved as the pet's name before the chat moves on to the categories. Owned by its
// GameObject; main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/async/Task.h"
#include "engine/ui/InputField.h"
#include "plimora/companions/aichat/AINPCPanelBase.h"

namespace Plimora {

class AINPCPetCreateNamePanel : public AINPCPanelBase {
 public:
  static constexpr std::array<const char*, 8> RANDOM_PETNAMES = {
      "귀염둥이", "날쌘돌이", "우리집아이돌", "네모돌이", "통통이", "얼룩이", "누렁이", "야옹이"};

  Engine::Ref<Engine::InputField> inputField;

  AINPCPetCreateNamePanel() = default;
  AINPCPetCreateNamePanel(const AINPCPetCreateNamePanel& other) = default;

  // The pet's new name, marked as just given, saved with the whole record.
  static Engine::Task<> CreatePetName(std::string text);

  void Awake() override;
  void CheckInputField(const std::string& name);
  void OnClickConfirmButton() override;
  void OnClickCancelButton() override;

 private:
  Engine::Task<> NameAndMoveOn(std::string name, bool cancelled);
  bool saving_ = false;
};

}  // namespace Plimora
