/*
 * Writes the scene as text, with spots nested in panels under one Canvas.
 */
#pragma once
// A scene of many elements for benchmarks: 50 panels of 20 spots each.
#include <string>

inline std::string manyElementsScene(int panels = 50, int spotsPerPanel = 19) {
    std::string s = "element Canvas\n  canvas\n";
    for (int p = 0; p < panels; ++p) {
        s += "  element panel_" + std::to_string(p) + " size=600,600\n    image\n    SceneObject\n";
        // With the defaults, a panel and its 19 spots make 20 elements, so 50 panels give 1,000.
        for (int k = 0; k < spotsPerPanel; ++k)
            s += "    element 透明_spot_" + std::to_string(p) + "_" + std::to_string(k) +
                 " size=40,40\n      image color=#00000000\n      button\n      SceneObject\n";
    }
    return s;
}
