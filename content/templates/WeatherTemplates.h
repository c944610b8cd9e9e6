#pragma once

namespace content {

// The radiation fog field of the horror night and the sounds of the clock and weather.
void RegisterWeatherTemplates();

}  // namespace content
