/*
 * Calls ParseCommandLine with argument lists that leave out the program name: one with every
 * option and Cyrillic text, one empty, and four that it must refuse.
 */
#include "command_line.h"

#include <gtest/gtest.h>

using namespace workbench;

TEST(CommandLine, AllOptions) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--no-plugins", "Z:\\samples", "--open", "ГлобальныйМодуль", "--open",
                                  "External/Backup.vbs", "--screenshot", "shot.png"}, line, error)) << error;
    EXPECT_EQ(line.configFolder, "Z:\\samples");
    EXPECT_EQ(line.open, (std::vector<std::string>{"ГлобальныйМодуль", "External/Backup.vbs"}));
    EXPECT_EQ(line.screenshot, "shot.png");
    EXPECT_TRUE(line.noPlugins);

    // The same CommandLine goes in again with the first call's values still in it, so this holds
    // only if parsing resets its output.
    ASSERT_TRUE(ParseCommandLine({}, line, error));
    EXPECT_TRUE(line.configFolder.empty());
    EXPECT_FALSE(line.noPlugins);
}

TEST(CommandLine, Faults) {
    const std::vector<std::vector<std::string>> cases = {
        {"--open"},
        {"a", "--screenshot"},
        {"--shot", "x.png"},
        {"a", "b"},
    };
    for (const auto &args : cases) {
        CommandLine line;
        std::string error;
        // A refusal needs both a false result and a message.
        EXPECT_FALSE(ParseCommandLine(args, line, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
