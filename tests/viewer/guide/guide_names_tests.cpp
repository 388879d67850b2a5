// A list channel's name against a guide's display-name: one name whatever
// its letter case, spaces and hyphens, full-width forms as their ASCII ones;
// other differences stay differences.
#include "guide_names.h"

#include <gtest/gtest.h>

namespace {

using tvdesk::NameMatchKey;

TEST(GuideNamesTest, OneNameWithoutCaseSpacesAndHyphens)
{
    const char *const same[] = {
        "CCTV-1", "cctv1", "CCTV 1", " c c t v - 1 ", "Cctv\t1",
        "\xEF\xBC\xA3\xEF\xBC\xA3\xEF\xBC\xB4\xEF\xBC\xB6\xEF\xBC\x8D\xEF\xBC\x91",  // ＣＣＴＶ－１
        "\xEF\xBD\x83\xEF\xBD\x83\xEF\xBD\x94\xEF\xBD\x96\xE3\x80\x80" "1",          // ｃｃｔｖ　1
        "CCTV\xE2\x80\x90" "1", "CCTV\xC2\xA0" "1",                                    // U+2010, no-break space
    };
    for (const char *name : same) {
        SCOPED_TRACE(name);
        EXPECT_EQ(NameMatchKey(name), "cctv1");
    }
    EXPECT_EQ(NameMatchKey("湖南 卫视"), NameMatchKey("湖南卫视"));
}

TEST(GuideNamesTest, OtherDifferencesStay)
{
    const char *const pairs[][2] = {
        {"CCTV-1", "CCTV-11"},
        {"CCTV-1", "CCTV-1 综合"},
        {"CCTV_1", "CCTV1"},
        {"CCTV.1", "CCTV1"},
        {"湖南卫视", "湖北卫视"},
        {"CCTV1", "CCTV\xE2\x80\x94" "1"},  // an em dash is no hyphen
    };
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair[0] + std::string(" / ") + pair[1]);
        EXPECT_NE(NameMatchKey(pair[0]), NameMatchKey(pair[1]));
    }
    EXPECT_EQ(NameMatchKey(" - "), "");
}

}  // namespace
