#include "window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using workbench::ModuleWindowRect;

namespace {

struct ClientCase {
    const char *name;
    int width, height;
    bool configWindow;
};

// A maximised main window, one a user made small, and areas where a full cascade of
// windows of the least size no longer fits across or down.
const ClientCase clientCases[] = {
    {"maximised", 1276, 936, true},
    {"small", 620, 400, true},
    {"no room beside the configuration window", 600, 400, true},
    {"narrow", 280, 400, false},
    {"low", 900, 220, true},
    {"smaller than one window", 150, 100, false},
};

}

TEST(ModuleWindowRect, EveryNewWindowStaysInsideTheClientArea) {
    for (const ClientCase &c : clientCases) {
        for (int opened = 0; opened < 12; opened++) {
            SCOPED_TRACE(std::string(c.name) + ", window " + std::to_string(opened + 1));
            const RECT rect = ModuleWindowRect(c.width, c.height, c.configWindow, opened);
            EXPECT_GE(rect.left, 0);
            EXPECT_GE(rect.top, 0);
            EXPECT_LE(rect.right, c.width);
            EXPECT_LE(rect.bottom, c.height);
            EXPECT_GE(rect.right - rect.left, std::min(200, c.width)) << "no wider than the least size";
            EXPECT_GE(rect.bottom - rect.top, std::min(150, c.height));
        }
    }
}

TEST(ModuleWindowRect, CascadesBesideTheConfigurationWindowAndWrapsToTheTopLeft) {
    const int lefts[] = {300, 324, 348, 372, 396, 300, 324};
    for (int opened = 0; opened < 7; opened++) {
        const RECT rect = ModuleWindowRect(1276, 936, true, opened);
        EXPECT_EQ(rect.left, lefts[opened]) << "window " << opened + 1;
        EXPECT_EQ(rect.top, lefts[opened] - 300) << "window " << opened + 1;
        EXPECT_EQ(rect.right, 1276);
        EXPECT_EQ(rect.bottom, 936);
    }
    // Across 260 pixels there is room for three steps of a 200-pixel window.
    EXPECT_EQ(ModuleWindowRect(260, 400, false, 2).left, 48);
    EXPECT_EQ(ModuleWindowRect(260, 400, false, 3).left, 0);
}
