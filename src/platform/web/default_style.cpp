/*
 * Holds the base style sheet as one string constant, which the page code loads as litehtml's
 * master sheet.
 */
#include "platform/web/default_style.hpp"

namespace platform::web {

// Everything up to the closing delimiter is CSS, so notes on a rule have to be CSS comments. An em
// margin counts in the element's own font size: with 16-pixel text an h1 is 32 pixels high and its
// margin 0.67 x 32, about 21 pixels. A tag without a display rule here stays inline, as CSS starts
// it.
const char* const defaultStyle = R"css(
html { display: block; background-color: #ffffff; }
head, title, meta, link, style, script, template { display: none; }
body { display: block; margin: 8px; }
address, article, aside, blockquote, center, dd, details, dialog, div, dl, dt, fieldset, figure, figcaption,
footer, form, header, hr, legend, main, nav, ol, p, pre, section, summary, ul { display: block; }
h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; }
h1 { font-size: 2em; margin: 0.67em 0; }
h2 { font-size: 1.5em; margin: 0.83em 0; }
h3 { font-size: 1.17em; margin: 1em 0; }
h4 { margin: 1.33em 0; }
p, dl, blockquote, figure { margin: 1em 0; }
ul, ol { margin: 1em 0; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
b, strong, th { font-weight: bold; }
i, em { font-style: italic; }
small { font-size: 0.83em; }
a:link, a { color: #0645ad; text-decoration: underline; }
img { display: inline-block; }
hr { border-top: 1px solid #999999; margin: 0.5em 0; }
table { display: table; border-collapse: separate; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
tbody { display: table-row-group; }
thead { display: table-header-group; }
pre { white-space: pre; font-family: monospace; }
center { text-align: center; }
)css";

}  // namespace platform::web
