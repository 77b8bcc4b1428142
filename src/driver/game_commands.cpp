/*
 * Gathers the command groups onto one Driver; the dialogue commands arrive through
 * addShellCommands, and the caller's screenshot writer is moved on to its command.
 */
#include "driver/game_commands.hpp"

#include "driver/ads_commands.hpp"
#include "driver/screenshot_command.hpp"
#include "driver/services_commands.hpp"
#include "driver/shell_commands.hpp"

namespace driver {

void addGameCommands(Driver& d, std::function<std::string(const std::string& file)> screenshot) {
    addCoreCommands(d);
    addServicesCommands(d);
    addStorageCommands(d);
    addShellCommands(d);
    addAdsCommands(d);
    addScreenshotCommand(d, std::move(screenshot));
}

}  // namespace driver
