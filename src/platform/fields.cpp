/*
 * Binds names to variables so that they can be set from text. Each overload registers a setter
 * that parses its own type, and set() runs the first one whose name matches. An empty string means
 * success; anything else is the error message.
 */
#include "platform/fields.hpp"

#include <charconv>

#include "platform/text_util.hpp"

namespace platform {

void Fields::field(std::string name, std::string& target) {
    // The setter holds a reference, so the target must still exist whenever set() is called.
    add(std::move(name), [&target](std::string_view v) {
        target = std::string(v);
        return std::string();
    });
}

void Fields::field(std::string name, bool& target) {
    add(std::move(name), [&target](std::string_view v) {
        auto parsed = parseBool(v);
        // Returning before the assignment leaves the target at its earlier value.
        if (!parsed) return "expected true or false, got \"" + std::string(v) + "\"";
        target = *parsed;
        return std::string();
    });
}

void Fields::field(std::string name, int& target) {
    add(std::move(name), [&target](std::string_view v) {
        auto parsed = parseInt(v);
        if (!parsed) return "expected an integer, got \"" + std::string(v) + "\"";
        target = *parsed;
        return std::string();
    });
}

void Fields::field(std::string name, float& target) {
    add(std::move(name), [&target](std::string_view v) {
        auto parsed = parseFloat(v);
        if (!parsed) return "expected a number, got \"" + std::string(v) + "\"";
        target = *parsed;
        return std::string();
    });
}

void Fields::field(std::string name, std::vector<std::string>& target) {
    add(std::move(name), [&target](std::string_view v) {
        // Replaces the whole list; nothing is appended to earlier entries.
        target = splitList(v);
        return std::string();
    });
}

std::string Fields::set(std::string_view name, std::string_view value) const {
    for (const auto& f : fields_)
        if (f.name == name) return f.set(value);
    return "unknown field \"" + std::string(name) + "\"";
}

}  // namespace platform
