#pragma once
// `screenshot FILE`: renders the current frame to a PNG file, in headless
// runs and in the window alike.
#include <functional>
#include <string>

#include "driver/driver.hpp"

namespace driver {

// `save` writes the current frame to the file and answers an error message, empty when written.
void addScreenshotCommand(Driver& d, std::function<std::string(const std::string& file)> save);

}  // namespace driver
