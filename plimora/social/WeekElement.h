// WeekElement: one day cell of a month calendar: the day number with its looks (rest, selected,
// today, has entries, inactive past day) and the click that selects it. Made from the "CalendarDay"
// template by its week row; owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora {

class WeekElement : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/CalendarDay";

  Engine::Color LastMonthColor{172 / 255.0f, 172 / 255.0f, 172 / 255.0f, 1};
  Engine::Color TodayColor{70 / 255.0f, 119 / 255.0f, 1, 1};
  Engine::Color EventColor{1, 1, 1, 1};
  Engine::Color SelectColor{117 / 255.0f, 122 / 255.0f, 1, 1};

  // Set on the template.
  Engine::Ref<Engine::Text> _dayText;
  Engine::Ref<Engine::GameObject> _selectHasEventImage, _selectNotEventImage, _eventImage, _todayImage, _todayText;
  Engine::Ref<Engine::Button> _selfBtn;

  Engine::Event<> OnClickDay;

  WeekElement() = default;
  WeekElement(const WeekElement& other);

  bool IsToday() const { return _isToday; }
  bool HasEvent() const { return _hasEvent; }
  bool IsLastDay() const { return _isLastDay; }
  const Engine::LocalDateTime& Date() const { return _dateValue; }
  Engine::Color TextColor() const { return _dayText ? _dayText->color() : Engine::Color(); }

  void Init(const Engine::LocalDateTime& date, bool isLastMonth);
  void SetToday();
  void ReturnToDefault();
  void SetEvent();
  void Select();
  void UnSelect();
  void Refresh();
  void InActive();
  void Active();
  void OnClick() { OnClickDay.Invoke(); }
  void Destroy();

 private:
  void SetText(Engine::Color color);

  bool _isLastDay = false;
  Engine::LocalDateTime _dateValue;
  Engine::Color _defaultTextColor = Engine::Color::black();
  Engine::Color _defaultTextSelectColor = Engine::Color::black();
  Engine::Ref<Engine::GameObject> _defaultImg;
  Engine::Ref<Engine::GameObject> _defaultSelectImg;
  bool _hasEvent = false;
  bool _isToday = false;
};

}  // namespace Plimora
