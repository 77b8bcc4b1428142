#pragma once
#include "driver/driver.hpp"

namespace driver {

// expect sound, expect opened: what the platform services recorded.
void addServicesCommands(Driver& d);

}  // namespace driver
