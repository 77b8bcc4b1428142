// The preferences in the browser's storage (localStorage): one entry a key,
// written through at every change. The storage is synchronous, so a write
// that returned is there for a reload right after it. A write the browser
// refuses (storage full, or turned off) is reported as refused.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/backends/web/page_text.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_storage.hpp"

namespace platform {
namespace {

// Each entry is "trelm/KEY", its value "i" and the integer or "s" and the
// string. All of them are read as one text: for each, the key and the value,
// each as its length in UTF-8 bytes, a colon and itself; "-" when the
// storage cannot be read.
// clang-format off
EM_JS(char*, trelm_storage_read_all, (), {
    var text = "";
    try {
        for (var i = 0; i < localStorage.length; ++i) {
            var key = localStorage.key(i);
            if (!key.startsWith("trelm/")) continue;
            var value = localStorage.getItem(key);
            key = key.substring(6);
            text += lengthBytesUTF8(key) + ":" + key + lengthBytesUTF8(value) + ":" + value;
        }
    } catch (e) {
        text = "-";
    }
    return allocateUTF8(text);
});

EM_JS(char*, trelm_storage_write, (const char* key, const char* value), {
    try {
        var k = "trelm/" + UTF8ToString(key);
        if (value) localStorage.setItem(k, UTF8ToString(value));
        else localStorage.removeItem(k);
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});
// clang-format on

// The next length-prefixed piece of `text` from `at`; false at its end.
bool nextPiece(const std::string& text, std::size_t& at, std::string& piece) {
    const std::size_t colon = text.find(':', at);
    if (colon == std::string::npos) return false;
    const std::size_t length = std::strtoul(text.c_str() + at, nullptr, 10);
    if (colon + 1 + length > text.size()) return false;
    piece = text.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

class BrowserStorage final : public PrefsStorage {
public:
    Values readAll() override {
        Values values;
        const std::string all = web::takeText(trelm_storage_read_all());
        if (all == "-") {
            usable_ = false;
            log::error("preferences: the browser's storage cannot be used; values are kept in memory only and every write is refused");
            return values;
        }
        std::string key, value;
        for (std::size_t at = 0; nextPiece(all, at, key) && nextPiece(all, at, value);) {
            if (value.starts_with("s")) values[key] = value.substr(1);
            else if (value.starts_with("i") && value.size() > 1) values[key] = std::atoi(value.c_str() + 1);
            else log::error("preferences: the browser's stored value of \"" + key + "\" is not one the store holds; it is skipped");
        }
        return values;
    }

    bool write(const std::string& key, const Value* value, std::string& why) override {
        if (!usable_) {
            why = "the browser's storage cannot be used";
            return false;
        }
        std::string text;
        if (value) text = std::holds_alternative<int>(*value) ? "i" + std::to_string(std::get<int>(*value)) : "s" + std::get<std::string>(*value);
        why = web::takeText(trelm_storage_write(key.c_str(), value ? text.c_str() : nullptr));
        return why.empty();
    }

    bool usable() const override { return usable_; }

private:
    bool usable_{true};
};

// Only a store that lives on disk natively lives in the browser's storage.
class MemoryStorage final : public PrefsStorage {
public:
    Values readAll() override { return {}; }
    bool write(const std::string&, const Value*, std::string&) override { return true; }
    bool usable() const override { return true; }
};

}  // namespace

std::unique_ptr<PrefsStorage> openPrefsStorage(const std::filesystem::path& file) {
    if (file.empty()) return std::make_unique<MemoryStorage>();
    return std::make_unique<BrowserStorage>();
}

}  // namespace platform
