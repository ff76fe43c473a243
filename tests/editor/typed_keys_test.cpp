// Which characters the host's editor types, and which the component.
#include <gtest/gtest.h>

#include "editor/typed_keys.h"

namespace {

// Checks IsTypedThroughHost from both sides: one test lists codes it must accept, the other codes
// it must refuse. Characters are single Windows-1251 bytes, and each is cast to unsigned char
// first, since a negative char would widen to a huge UINT.
TEST(TypedKeys, TheHostTypesWordCharactersBlanksAndItsFewKeys) {
    const char *const pszHost =
        "azAZ09.+-=? (,\"_\xC0\xDF\xE0\xFF";  // "А", "Я", "а", "я" in Windows-1251
    for (const char *p = pszHost; *p; p++)
        EXPECT_TRUE(IsTypedThroughHost(static_cast<unsigned char>(*p))) << "char " << int(static_cast<unsigned char>(*p));
    for (UINT nControl : {8u, 9u, 13u, 27u})
        EXPECT_TRUE(IsTypedThroughHost(nControl)) << "control " << nControl;
}

TEST(TypedKeys, EverythingElseGoesToTheComponent) {
    const char *const pszComponent = ");:!*/\\[]{}<>'|&%^~`@#$\x7F\xA8\xB8\xBF";  // "Ё", "ё" too
    for (const char *p = pszComponent; *p; p++)
        EXPECT_FALSE(IsTypedThroughHost(static_cast<unsigned char>(*p))) << "char " << int(static_cast<unsigned char>(*p));
    for (UINT nControl = 1; nControl < 32; nControl++) {
        if (nControl != 8 && nControl != 9 && nControl != 13 && nControl != 27) {
            EXPECT_FALSE(IsTypedThroughHost(nControl)) << "control " << nControl;
        }
    }
    // One past the byte range: the code must not be cut to eight bits.
    EXPECT_FALSE(IsTypedThroughHost(0x100));
}

}  // namespace
