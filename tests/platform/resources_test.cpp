// Packaged resources by path without extension.
#include <gtest/gtest.h>

#include "platform/resources.hpp"

// Looks up texts by path under the fixtures folder: a known one is found, while missing names,
// absolute paths and paths climbing out with .. give nothing.
TEST(Resources, TextAssetsByPathWithoutExtensionAndNothingOutsideTheContent) {
    platform::Resources r(TRELM_TEST_FIXTURES);
    auto text = r.text("Xml/sample");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("一行"), std::string::npos);
    for (const char* bad : {"Xml/missing", "../fixtures/Xml/sample", "/etc/passwd", "scenes/../../CMakeLists"})
        EXPECT_FALSE(r.text(bad)) << bad;
    EXPECT_FALSE(r.sprite("Images/none"));
}
