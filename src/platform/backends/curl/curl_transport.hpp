#pragma once
// HTTP GET on libcurl's multi interface: every transfer progresses on the
// main thread when the frame pumps it; nothing runs in the background.
#include <memory>

#include "platform/http.hpp"

namespace platform::curl {

std::unique_ptr<HttpTransport> makeTransport();

}  // namespace platform::curl
