#include "image_check.h"

#include <gtest/gtest.h>

// Caption buttons of a module window as Wine draws them: with the caption-button
// font, and without it (the letters "0 1 r").
TEST(ImageCheck, CloseButtonShowsACrossOnlyWithTheCaptionButtonFont) {
    const struct {
        const char *file;
        int withoutCross;
    } cases[] = {
        {"caption_pictures.png", 0},
        {"caption_letters.png", 1},
    };
    for (const auto &c : cases) {
        workbench::Image image;
        ASSERT_TRUE(DecodeImageFile(std::string(TEST_DATA_DIR "\\") + c.file, image)) << c.file;
        EXPECT_EQ(FindCaptionButtons(image).size(), 3u) << c.file;
        int closeButtons = 0;
        EXPECT_EQ(CloseButtonsWithoutCross(image, closeButtons), c.withoutCross) << c.file;
        EXPECT_EQ(closeButtons, 1) << c.file;
    }
}

// The "Текст" menu drawn with Wine's Tahoma, and with Liberation Sans standing in for
// it (it draws wider than it measures: "Раскомментировать блок" runs into its key).
TEST(ImageCheck, MenuKeysStandApartOnlyWithAFontThatMeasuresAsItDraws) {
    const struct {
        const char *file;
        bool apart;
    } cases[] = {
        {"text_menu_tahoma.png", true},
        {"text_menu_narrow_measure.png", false},
    };
    for (const auto &c : cases) {
        workbench::Image image;
        ASSERT_TRUE(DecodeImageFile(std::string(TEST_DATA_DIR "\\") + c.file, image)) << c.file;
        std::string why;
        EXPECT_EQ(MenuKeysStandApart(image, why), c.apart) << c.file << ": " << why;
    }
}
