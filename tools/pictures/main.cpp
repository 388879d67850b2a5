// make-pictures OUTDIR: draws the viewer's background and cover pictures and
// writes them as OUTDIR/background.bmp and OUTDIR/cover.bmp for 100 %, and as
// OUTDIR/background-DPI.bmp and OUTDIR/cover-DPI.bmp for the other scales
// the build carries.
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "bmp_file.h"
#include "pictures.h"

int main(int argc, char **argv)
{
    // An empty argument is refused along with a wrong count. Status 2 means wrong usage, 1 a
    // failed folder or picture.
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: make-pictures OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    // Creates missing parents too, and an existing folder is not an error. The error_code overload
    // reports failure through ec instead of throwing.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "make-pictures: %s is not a folder that can be written: %s\n", argv[1],
                     ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    // Pairs each file name stem with the function that draws the picture.
    const struct {
        const char *name;
        pictures::Image (*make)(int dpi);
    } kPictures[] = {{"background", pictures::MakeBackground}, {"cover", pictures::MakeCover}};
    std::vector<int> dpis = {pictures::kBaseDpi};
    dpis.insert(dpis.end(), std::begin(pictures::kExtraDpis), std::end(pictures::kExtraDpis));
    for (const int dpi : dpis) {
        // The base scale has no number in its name: 144 would give background-144.bmp, the base
        // background.bmp.
        const std::string suffix = dpi == pictures::kBaseDpi ? ".bmp" : "-" + std::to_string(dpi) + ".bmp";
        for (const auto &picture : kPictures) {
            std::string error;
            // The first failure ends the run; pictures already written stay in the folder.
            if (!pictures::WriteBmp(picture.make(dpi), (folder / (picture.name + suffix)).string(), &error)) {
                std::fprintf(stderr, "make-pictures: %s\n", error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
