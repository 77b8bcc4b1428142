#pragma once
// Every command of README's driver table, as the game program and the page
// in a browser both offer them.
#include <functional>
#include <string>

#include "driver/driver.hpp"

namespace driver {

// `screenshot` writes the current frame through `save` (see screenshot_command.hpp).
void addGameCommands(Driver& d, std::function<std::string(const std::string& file)> screenshot);

}  // namespace driver
