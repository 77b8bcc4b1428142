#pragma once
// TextArea: the handle on a text holder that code writes into.
#include <string>
#include <string_view>

#include "platform/component.hpp"
#include "platform/graphics.hpp"

namespace com::velkor::adv {

class TextArea : public platform::Behaviour {
public:
    platform::Text* textbody{nullptr};

    static TextArea* Find(std::string_view objname);
    void settext(const std::string& str);

protected:
    void awake() override;
};

// A placeholder component with no behaviour; nothing sets its instance.
class GameSound : public platform::Behaviour {
public:
    static inline thread_local GameSound* instance{nullptr};
};

}  // namespace com::velkor::adv
