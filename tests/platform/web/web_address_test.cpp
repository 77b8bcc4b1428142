// Links as a web view resolves them against the page they are on.
#include "platform/web_address.hpp"

#include <gtest/gtest.h>

namespace {

// Each case gives a page address, a link on it and the address the link leads to. A relative path
// replaces what follows the last slash, a leading slash starts again at the host, and two slashes
// keep only the scheme. The page's query and any fragment are dropped, and a link with a scheme of
// its own replaces the base.
TEST(WebAddress, LinksResolveAgainstThePagesAddress) {
    struct Case {
        const char* base;
        const char* link;
        const char* want;
    };
    const Case cases[] = {
        {"http://h.test/a/b.php?u=1", "c.php", "http://h.test/a/c.php"},
        {"http://h.test/a/b.php?u=1", "/x/y.php", "http://h.test/x/y.php"},
        {"http://h.test/a/b.php?u=1", "?u=2", "http://h.test/a/b.php?u=2"},
        {"http://h.test/a/b.php?u=1", "//other.test/p", "http://other.test/p"},
        {"http://h.test/a/b.php", "https://s.test/q#top", "https://s.test/q"},
        {"http://h.test", "c.php", "http://h.test/c.php"},
        {"http://h.test/a/b.php#here", "", "http://h.test/a/b.php"},
        {"http://h.test/a/", "trelm:post?x", "trelm:post?x"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::resolveLink(c.base, c.link), c.want) << c.base << " + " << c.link;
}

TEST(WebAddress, MessagesArePercentDecoded) {
    EXPECT_EQ(platform::percentDecoded("action%3Dmorvaad_clicked"), "action=morvaad_clicked");
    // The literal is split because a hexadecimal escape takes every hexadecimal digit after it,
    // and b is one.
    EXPECT_EQ(platform::percentDecoded("a%e3%81%82b"), "a\xe3\x81\x82" "b");
    EXPECT_EQ(platform::percentDecoded("100%"), "100%") << "a lone percent sign stays";
    EXPECT_EQ(platform::percentDecoded("%zz+1"), "%zz+1");
}

}  // namespace
