#pragma once
// HTTP through the browser's fetch, for the platform's HTTP client.
#include <memory>

#include "platform/http.hpp"

namespace platform::web {

std::unique_ptr<HttpTransport> makeFetchTransport();

}  // namespace platform::web
