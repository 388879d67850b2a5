// The make-pictures tool: both pictures come out as valid 24-bit BMP files
// of the sizes the viewer's layout needs, dark where light text lies on them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>

#include "bmp_reader.h"
#include "picture_filter.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of its own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "pictures-test-XXXXXX").string();
        if (mkdtemp(&pattern[0]))
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

int RunTool(const std::string &arguments)
{
    const std::string command = std::string("'") + MAKE_PICTURES + "' " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const double kRedLuminance = 0.2126;
const double kYellowLuminance = 0.2126 + 0.7152;

// Mean and lowest contrast of a text colour against a rectangle of the picture.
void ContrastOver(const BmpPicture &picture, int left, int top, int right, int bottom, double textLuminance,
                  double *mean, double *lowest)
{
    double sum = 0;
    int count = 0;
    *lowest = 1e9;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double contrast = ContrastRatio(textLuminance, PixelLuminance(picture, x, y));
            sum += contrast;
            *lowest = std::min(*lowest, contrast);
            ++count;
        }
    }
    *mean = sum / count;
}

class MakePicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(scratch.path().empty());
        ASSERT_EQ(0, RunTool("'" + (scratch.path() / "out").string() + "'"));
    }
    BmpPicture Read(const char *name)
    {
        BmpPicture picture;
        const std::string problem = ReadBmp24((scratch.path() / "out" / name).string(), &picture);
        EXPECT_EQ("", problem) << name;
        return picture;
    }
    ScratchFolder scratch;
};

// Each picture exactly the size of its area (the client area, the player's),
// so that nothing is shrunk when it is drawn.
TEST_F(MakePicturesTest, WritesBothPicturesInTheirSizes)
{
    const struct {
        const char *name;
        int width;
        int height;
    } kCases[] = {{"background.bmp", 671, 420}, {"cover.bmp", 504, 420}};
    for (const auto &c : kCases) {
        const BmpPicture picture = Read(c.name);
        EXPECT_EQ(c.width, picture.width) << c.name;
        EXPECT_EQ(c.height, picture.height) << c.name;
    }
}

// The larger scales are the same pictures drawn bigger: each in the layout's
// size times the scale, and, shrunk back to 100 % with an area filter, close
// to the 100 % one (stripes, scan lines and glow in the same places).
TEST_F(MakePicturesTest, DrawsEachPictureForTheLargerScalesToo)
{
    const struct {
        const char *name;
        const char *base;
        int dpi;
        int width;
        int height;
    } kCases[] = {
        {"background-144.bmp", "background.bmp", 144, 1007, 630},
        {"cover-144.bmp", "cover.bmp", 144, 756, 630},
        {"background-192.bmp", "background.bmp", 192, 1342, 840},
        {"cover-192.bmp", "cover.bmp", 192, 1008, 840},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        const BmpPicture large = Read(c.name);
        ASSERT_EQ(c.width, large.width);
        ASSERT_EQ(c.height, large.height);
        const BmpPicture base = Read(c.base);
        const std::vector<uint8_t> shrunk = tvdesk::ResizePicture(
            large.rgb, tvdesk::PixelRows{large.width, large.height, 3, large.width * 3},
            tvdesk::PixelRows{base.width, base.height, 3, base.width * 3});
        ASSERT_EQ(shrunk.size(), base.rgb.size());
        double difference = 0;
        for (size_t i = 0; i < shrunk.size(); ++i)
            difference += std::abs(int(shrunk[i]) - int(base.rgb[i]));
        EXPECT_LT(difference / shrunk.size(), 4.0) << "mean difference per channel, of 255";
    }
}

TEST_F(MakePicturesTest, TextAreasAreDarkEnoughForTheirTextColours)
{
    struct Area {
        const char *file;
        int width;
        const char *what;
        int left, top, right, bottom;
        double textLuminance;
        double mean;
        double lowest;
    };
    const Area areas[] = {
        {"background.bmp", 671, "clock and date panel", 512, 288, 662, 408, kRedLuminance, 4.5, 3.0},
        // The shutdown row "电脑将于 … 时 … 分 … 秒·关 机".
        {"background.bmp", 671, "shutdown row", 24, 16, 478, 40, kRedLuminance, 4.5, 3.0},
        {"cover.bmp", 504, "title line over the cover", 8, 8, 176, 28, kYellowLuminance, 7.0, 4.5},
    };
    for (const Area &area : areas) {
        const BmpPicture picture = Read(area.file);
        ASSERT_EQ(area.width, picture.width) << area.file;
        double mean = 0;
        double lowest = 0;
        ContrastOver(picture, area.left, area.top, area.right, area.bottom, area.textLuminance, &mean, &lowest);
        EXPECT_GE(mean, area.mean) << area.what;
        EXPECT_GE(lowest, area.lowest) << area.what;
    }
}

TEST(MakePicturesErrors, RefusesAnOutputFolderThatIsAFile)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path file = scratch.path() / "plain-file";
    std::ofstream(file) << "x";
    EXPECT_EQ(1, RunTool("'" + file.string() + "'"));
    EXPECT_FALSE(fs::exists(file / "background.bmp"));
}

TEST(MakePicturesErrors, RefusesAMissingArgument)
{
    EXPECT_EQ(2, RunTool(""));
}

}  // namespace
