// WeatherSystem: the town's real weather. When it wakes it asks the configured current-weather
// service once about the configured city, shows the matching effect (sun, snow, clouds or rain)
// under itself and, on a tap, slides in the weather card. Owned by its GameObject in the town, the
// effects its children; main thread only.
//
//   WeatherSystem* weather = WeatherBlueprints::BuildWeatherObject(town->transform());
//   weather->ShowCurrentWeather();   // nothing until an answer was read
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "plimora/world/WeatherData.h"
#include "plimora/world/WeatherNotificationUI.h"

namespace Plimora {

class WeatherSystem : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  static constexpr float SCALE_MULTIPLIER = 27.0f;
  static constexpr const char* kQuery = "data/2.5/weather?q={0}&appid={1}";
  static constexpr const char* kSunPath = "Blueprints/MiboTown/Weather/Sun";
  static constexpr const char* kSnowPath = "Blueprints/MiboTown/Weather/Snow";
  static constexpr const char* kCloudsPath = "Blueprints/MiboTown/Weather/Clouds";
  static constexpr const char* kRainPath = "Blueprints/MiboTown/Weather/Rain";

  // Set in the scene; the city and key come from the settings when the component wakes.
  Engine::Ref<WeatherNotificationUI> _popupUI;

  WeatherSystem() = default;
  WeatherSystem(const WeatherSystem& other) : Engine::Behaviour(other), _popupUI(other._popupUI) {}

  void Awake() override { GetCurrentWeather(); }
  void OnPointerDown(Engine::PointerEventData&) override { ShowCurrentWeather(); }

  // The address of the one request: the base, then the query with the city and key escaped.
  static std::string RequestUrl(std::string_view baseUrl, std::string_view cityName, std::string_view apiKey);
  void GetCurrentWeather();
  // The fields read before a failure; the rest stay zero or empty.
  static WeatherData ParseJson(std::string_view text);
  void SetWeather(const WeatherData& data);
  // "clear", "snow", "clouds" or "rain"; none for a record without a description.
  static std::optional<std::string> ChooseWeather(std::string_view description);
  void SetWeatherSunny() { AddEffect(kSunPath); }
  void SetWeatherSnowy() { AddEffect(kSnowPath); }
  void SetWeatherCloudy() { AddEffect(kCloudsPath); }
  void SetWeatherRainy() { AddEffect(kRainPath); }
  void ClearWeatherObject();
  void ShowCurrentWeather();

  const std::optional<WeatherData>& CurrentWeatherData() const { return _currentWeatherData; }
  const std::string& CurrentWeather() const { return _currentWeather; }

 private:
  Engine::Task<> Retrieve(std::string url);
  void AddEffect(const char* path);

  std::string _cityName;
  std::string _apiKey;
  std::optional<WeatherData> _currentWeatherData;
  std::string _currentWeather;
};

}  // namespace Plimora
