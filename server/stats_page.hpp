#pragma once
// The maker's figures as an HTML page: starts and clears per stage, per day.
#include <string>
#include <vector>

#include "server/report_store.hpp"

namespace server {

std::string statsPage(const std::vector<DayFigures>& days);

}  // namespace server
