/*
 * Puts ready-made texts and a matching picture on the weather card, then opens its panel. Labels,
 * image and panel are each skipped when unset, so a partly built card still works.
 */
#include "plimora/world/WeatherNotificationUI.h"

#include "engine/core/GameObject.h"
#include "plimora/core/UtilityExtensions.h"

namespace Plimora {

namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void WeatherNotificationUI::Init(const std::string& currentWeather, const std::string& temperature,
                                 const std::string& sensibleTemperature, const std::string& humidity,
                                 const std::string& windSpeed, const std::string& pressure) {
  SetWeatherImage(currentWeather);
  Write(_temperature, temperature);
  Write(_sensibleTemperature, sensibleTemperature);
  Write(_humidity, humidity);
  Write(_windSpeed, windSpeed);
  Write(_pressure, pressure);
  // A panel that is already on only gets the new values and is not opened again.
  if (_notificationManager && !_notificationManager->isOn()) OpenNotification();
}

// Names and pictures are paired by index: "Clouds" matches at 2 and shows _weatherImages[2]. A
// weather that matches none keeps the picture shown before.
void WeatherNotificationUI::SetWeatherImage(const std::string& currentWeather) {
  const char* const names[] = {Weather::Clear, Weather::Snow, Weather::Clouds, Weather::Rain};
  for (std::size_t i = 0; i < _weatherImages.size(); ++i) {
    if (currentWeather != names[i]) continue;
    if (_weatherImage) _weatherImage->SetSprite(_weatherImages[i]);
    return;
  }
}

void WeatherNotificationUI::OpenNotification() {
  if (!_notificationManager) return;
  // BuildCard leaves the panel switched off, so it is activated before its window opens.
  if (!_notificationManager->gameObject()->activeInHierarchy()) _notificationManager->gameObject()->SetActive(true);
  _notificationManager->OpenWindow();
}

}  // namespace Plimora
