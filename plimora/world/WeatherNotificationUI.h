// WeatherNotificationUI: the town's slide-in weather card: an icon for the shown weather, the
// temperature and felt temperature in degrees Celsius, humidity, wind speed and pressure. Owned by
// its GameObject on a heads-up canvas; main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class WeatherNotificationUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<UI::NotificationPanel> _notificationManager;
  Engine::Ref<Engine::Image> _weatherImage;
  // Clear, snow, clouds, rain.
  std::array<std::shared_ptr<Engine::Sprite>, 4> _weatherImages;
  Engine::Ref<Engine::Text> _temperature, _sensibleTemperature, _humidity, _windSpeed, _pressure;

  WeatherNotificationUI() = default;
  WeatherNotificationUI(const WeatherNotificationUI& other) = default;

  // Writes the texts and opens the card unless it is open already.
  void Init(const std::string& currentWeather, const std::string& temperature, const std::string& sensibleTemperature,
            const std::string& humidity, const std::string& windSpeed, const std::string& pressure);
  // A name other than the four leaves the icon as it is.
  void SetWeatherImage(const std::string& currentWeather);
  void OpenNotification();
};

}  // namespace Plimora
