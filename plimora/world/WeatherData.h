// WeatherData: what the town reads of one current-weather answer: the place, the service's
// description and the measured values (temperatures in kelvin). A plain record; main thread only.
#pragma once

#include <string>

namespace Plimora {

struct WeatherData {
  std::string City;
  std::string Country;
  std::string Weather;
  float Temperature = 0;
  float SensibleTemperature = 0;
  // Not filled: the card shows no range.
  float MinTemperature = 0;
  float MaxTemperature = 0;
  float Humidity = 0;
  float WindSpeed = 0;
  float Pressure = 0;
};

}  // namespace Plimora
