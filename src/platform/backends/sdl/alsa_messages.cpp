/*
 * Formats each ALSA diagnostic into one log line with its source position, adding the error text
 * when there is a code.
 */
#include "platform/backends/sdl/alsa_messages.hpp"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/log.hpp"

namespace platform::sdl {
namespace {

void toLog(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Cuts a text longer than 511 characters and still ends it with a zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string message = "ALSA " + std::string(file ? file : "?") + ":" + std::to_string(line) + " (" +
                          (function ? function : "?") + ") " + text;
    if (err != 0) message += std::string(": ") + snd_strerror(err);
    log::info(message);
}

}  // namespace

void routeAlsaMessagesToLog() { snd_lib_error_set_handler(toLog); }

}  // namespace platform::sdl
