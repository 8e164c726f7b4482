// SecretRoomCreate: the panel that opens a secret room: a topic, one of four tags (only highlighted,
// never sent) and the expiry day, 18:00 of one of the next days offered (today too before 18:00),
// the latest by default. Confirming raises OnClickCreateBtn with the room number, the topic and the
// expiry as "yyyy-MM-dd HH:mm:ss", and closes the panel. Each showing starts afresh from the clock.
// Owned by its GameObject on the secret-room canvas; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class SecretRoomCreate : public Engine::Behaviour {
 public:
  enum class TopicTag { JustChat = 0, Issue = 1, Company = 2, Lift = 3 };
  static constexpr int kTagCount = 4;
  static constexpr int kExpiryHour = 18;

  // ---- set on the template ----
  Engine::Ref<Engine::InputField> _inputTopic;
  Engine::Ref<Engine::Transform> _selectTagImages;  // one highlight per tag, in tag order
  Engine::Ref<Engine::Dropdown> _selectDeadline;

  std::string meetingTopic;
  std::string meetingTag;
  std::string meetingTimeString;
  Engine::LocalDateTime _firstExpireTime;
  Engine::LocalDateTime _selectedExpireTime;
  std::string _targetBoardSeqNo;
  // Room number, topic, expiry.
  Engine::Event<const std::string&, const std::string&, const std::string&> OnClickCreateBtn;

  SecretRoomCreate() = default;
  SecretRoomCreate(const SecretRoomCreate& other)
      : Engine::Behaviour(other),
        _inputTopic(other._inputTopic),
        _selectTagImages(other._selectTagImages),
        _selectDeadline(other._selectDeadline) {}

  static const char* TagName(TopicTag tag);
  // "2026년 12월 31일 오후 6시" for a day.
  static std::string ExpiryLabel(const Engine::LocalDateTime& day);
  // "2026-12-31 18:00:00".
  static std::string ExpiryText(const Engine::LocalDateTime& at);

  void OpenSecretRoomCreate(int boardSeqNo);
  void Init();
  void OnClickSelectTag(int index);
  void OnExpireSelected(int index);
  void OnClickCreateSecretRoom();
  void CloseSecretRoomCreate();
  void InitExpireDropdown();

  // The panel, hidden, under `parent`.
  static SecretRoomCreate* BuildPanel(Engine::Transform* parent);

 private:
  Engine::EventHandle _deadlineListener = 0;
};

}  // namespace Plimora
