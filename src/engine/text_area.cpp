/*
 * Finds a text holder by its object name and writes into the first text component below it, which
 * awake picks once and settext then reuses.
 */
#include "engine/text_area.hpp"

#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

TextArea* TextArea::Find(std::string_view objname) {
    platform::Element* e = platform::Runtime::current().scenes().find(objname);
    return e ? e->get<TextArea>() : nullptr;
}

void TextArea::awake() {
    auto texts = element().componentsInSubtree<platform::Text>();
    if (texts.empty()) {
        platform::log::error("エラー：テキストエリアの子にTextがありません");
        return;
    }
    if (texts.size() >= 2) platform::log::error("エラー：テキストエリアの子に複数のTextがあります");
    textbody = texts.front();
}

void TextArea::settext(const std::string& str) {
    // Until awake has found a text, the string is dropped with a log line.
    if (!textbody) {
        platform::log::info("テキストエリアの子にTextがありません");
        return;
    }
    textbody->text = str;
}

}  // namespace com::velkor::adv
