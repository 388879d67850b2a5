// make-pictures OUTDIR: draws the viewer's background and cover pictures and
// writes them as OUTDIR/background.bmp and OUTDIR/cover.bmp.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "bmp_file.h"
#include "pictures.h"

int main(int argc, char **argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: make-pictures OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "make-pictures: %s is not a folder that can be written: %s\n", argv[1],
                     ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    const struct {
        const char *name;
        pictures::Image (*make)();
    } kPictures[] = {{"background.bmp", pictures::MakeBackground}, {"cover.bmp", pictures::MakeCover}};
    for (const auto &picture : kPictures) {
        std::string error;
        if (!pictures::WriteBmp(picture.make(), (folder / picture.name).string(), &error)) {
            std::fprintf(stderr, "make-pictures: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
