// The configuration path on any server answer: decipher, parse, store the
// conf entries and read the advert slots, as the environment does. It must
// answer (a configuration or a failure), never crash or read out of
// bounds, never let the answer write the save, the device id or the slot
// choice, and every slot it accepts must draw without overflowing.
// The answer is tried enciphered and, so that the fuzzer reaches the
// parser, as the deciphered text itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ad/ad_waku_vars.hpp"
#include "app/xml_loader.hpp"
#include "engine/crypto/crypt.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/xml/xml.hpp"

namespace {

using namespace com::velkor;

platform::Runtime& runtime() {
    static platform::Runtime rt({{}, {}, {640, 1384}, platform::FrameClock::Mode::virtual_time});
    return rt;
}

void configure(std::string_view plain) {
    platform::xml::Document doc;
    if (!doc.parse(std::string(plain)).empty()) return;
    XmlLoader::saveVarsToPlayerPrefsFromXmlLoader(doc);
    std::string why;
    auto slots = ad::AdWakuVars::read(doc, why);
    if (!slots) return;
    for (const auto& [name, slot] : slots->枠リスト)
        for (int r = 0; r < 100; ++r) (void)slot.ASP抽選(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        platform::log::setEcho(false);
        auto& prefs = runtime().prefs();
        prefs.setString("velkordata_0", "the save");
        prefs.setString("uuid", "the device");
        return adv::Crypt::useKey("0123456789abcdef!\"#$%&()*+,-./:;", "ABCDEFGHIJKLMNOPQRSTUVWXYZ<=>?@[");
    }();
    (void)ready;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto plain = adv::Crypt::Decrypt(body); plain.ok()) configure(plain.text);
    configure(body);
    platform::log::clear();

    auto& prefs = runtime().prefs();
    if (prefs.getString("velkordata_0") != "the save" || prefs.getString("uuid") != "the device" ||
        prefs.hasKey("指定スロット") || prefs.keysStartingWith("velkordata_").size() != 1)
        std::abort();
    return 0;
}
