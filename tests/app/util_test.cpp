#include <gtest/gtest.h>

#include "app/util.hpp"

using com::velkor::Util;

TEST(UrlTemplates, FillEveryPlaceholderInMapOrderAndLeaveTheRest) {
    const com::velkor::UrlParams params{{"OS", "android"}, {"バージョン", "100"}, {"aid", "10060"}};
    EXPECT_EQ(Util::replaceUrl("c.php?os=#OS#&version=#バージョン#&aid=#aid#", params), "c.php?os=android&version=100&aid=10060");
    EXPECT_EQ(Util::replaceUrl("i.php?os=#OS#&u=#固有ID#&again=#OS#", params), "i.php?os=android&u=#固有ID#&again=android");
    // Values go in unchanged, and the entries fill in order: a value that
    // holds a later key's placeholder is filled again by that entry.
    EXPECT_EQ(Util::replaceUrl("#a#", {{"a", "#b# &x"}, {"b", "B"}}), "B &x");
    EXPECT_EQ(Util::replaceUrl("#os#", params), "#os#") << "keys match case-sensitively";
    EXPECT_EQ(Util::replaceUrl("#a#", {{"a", "#a#"}}), "#a#") << "a value holding its own placeholder ends";
}
