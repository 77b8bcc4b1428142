#pragma once
#include "driver/driver.hpp"

namespace driver {

// ads OUTCOME, expect advert LABEL, expect no advert [LABEL]: the stand-in
// ad networks' outcome and the adverts on screen (labelled network[type](slot)).
void addAdsCommands(Driver& d);

}  // namespace driver
