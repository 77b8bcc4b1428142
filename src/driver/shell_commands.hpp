#pragma once
#include "driver/driver.hpp"

namespace driver {

// select, inspect, expect items, expect selected: the item box, by real taps.
// Also the dialogue panel's commands.
void addShellCommands(Driver& d);
// read-dialogue, expect said: the dialogue panel, by real taps.
void addDialogueCommands(Driver& d);

}  // namespace driver
