// WeatherBlueprints: the town's weather pieces: the four effect templates of the town bundle (rain
// and snow fall as particles) and the weather object with its card on a heads-up canvas. Register once at start-up and after each engine
// reset in tests. Main thread.
#pragma once

namespace Engine {
class Transform;
}  // namespace Engine

namespace Plimora {

class WeatherSystem;

class WeatherBlueprints {
 public:
  static void Register();
  // The weather object and its card side by side under the parent; the object asks for the weather
  // at once.
  static WeatherSystem* BuildWeatherObject(Engine::Transform* parent);
};

}  // namespace Plimora
