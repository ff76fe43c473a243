// The run-time facts every other test leans on: Wine runs with the Russian ANSI code
// page, and Russian literals in UTF-8 sources reach the binary as Windows-1251.
#include <windows.h>

#include <cstring>

#include <gtest/gtest.h>

TEST(WineLocale, AnsiCodePageIs1251) {
    EXPECT_EQ(GetACP(), 1251u);
}

TEST(WineLocale, RussianLiteralIsWindows1251) {
    const char *word = "Если";
    const unsigned char expected[] = {0xC5, 0xF1, 0xEB, 0xE8};
    ASSERT_EQ(std::strlen(word), sizeof(expected));
    EXPECT_EQ(std::memcmp(word, expected, sizeof(expected)), 0);
}
