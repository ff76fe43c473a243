// A module's text split into lines for the reference list's preview, line ends counted
// as the component counts them, so that a line found there is the line shown here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linelist/reference_list.h"

TEST(ModuleLines, LineEndsCountAsTheComponentCountsThem) {
    const struct {
        const char *pszName;
        std::string text;
        std::vector<std::string> lines;
    } aCases[] = {
        {"CR LF", "а\r\nб\r\n", {"а", "б", ""}},
        {"LF", "а\nб", {"а", "б"}},
        {"lone CR", "а\rб\r", {"а", "б", ""}},
        {"CR before CR LF", "а\r\r\nб", {"а", "", "б"}},
        {"LF then CR", "а\n\rб", {"а", "", "б"}},
        {"mixed", "а\rб\nв\r\nг", {"а", "б", "в", "г"}},
        {"empty", "", {""}},
    };
    for (const auto &c : aCases) {
        const CModuleLines lines("Модуль", 1, c.text.data(), c.text.size());
        std::vector<std::string> seen;
        for (int i = 0; i < lines.LineCount(); ++i) {
            const CString strLine = lines.Line(i);
            seen.emplace_back(static_cast<LPCSTR>(strLine), static_cast<size_t>(strLine.GetLength()));
        }
        EXPECT_EQ(seen, c.lines) << c.pszName;
        EXPECT_EQ(static_cast<LPCSTR>(lines.Line(-1)), std::string()) << c.pszName;
        EXPECT_EQ(static_cast<LPCSTR>(lines.Line(lines.LineCount())), std::string()) << c.pszName;
    }
}
