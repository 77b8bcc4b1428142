#pragma once
#include "driver/driver.hpp"

namespace driver {

// select, inspect, expect items, expect selected: the item box, by real taps.
void addShellCommands(Driver& d);

}  // namespace driver
