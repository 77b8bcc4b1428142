#pragma once
// Handing a web address or a mail link to the system (its browser, its
// mail application). Every hand-off is recorded; headless runs have no
// opener, so nothing is opened there.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SystemHandoff {
public:
    // Opens an address in the system's handler; answers an error message, "" on success.
    using Opener = std::function<std::string(const std::string&)>;

    void setOpener(Opener opener) { opener_ = std::move(opener); }

    // Opens a web (http, https) or mail (mailto) address. Others are refused
    // with an error line: the addresses come from server configuration, and
    // the system would hand any other scheme to whatever program claims it.
    bool open(const std::string& address);

    // Every address handed over since the process began, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Opener opener_;
    std::vector<std::string> opened_;
};

// Escapes text for a query as form data: letters, digits and "*-._" stay,
// a space becomes "+", every other byte of the UTF-8 text becomes %XX.
std::string escapeFormData(std::string_view text);

}  // namespace platform
