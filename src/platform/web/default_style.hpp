#pragma once
// The style every page starts from, under its own: what a browser's
// defaults give the elements our pages use.
namespace platform::web {

extern const char* const defaultStyle;

}  // namespace platform::web
