/*
 * Registers a command that hands its file name to the supplied callback and passes on that
 * callback's error text.
 */
#include "driver/screenshot_command.hpp"

namespace driver {

void addScreenshotCommand(Driver& d, std::function<std::string(const std::string& file)> save) {
    d.add({"screenshot", "screenshot FILE", 1, 1, [save = std::move(save)](Driver&, const std::vector<std::string>& a) {
               // A written `""` arrives here as empty text.
               if (a[0].empty()) return std::string("screenshot takes a file name");
               return save(a[0]);
           }});
}

}  // namespace driver
