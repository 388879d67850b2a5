// make-icon installer|viewer OUTPUT.ico: writes plugsetup's or tvdesk's icon,
// with an image for each size Windows asks for at the usual display scales.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "icon_art.h"

namespace {

const struct {
    const char *kind;
    icons::IconImage (*draw)(int n);
    std::vector<int> sizes;
} kIcons[] = {
    // The dialog's 32-pixel icon at 100 % to 200 %, and the title bar's.
    {"installer", icons::InstallerIconImage, {16, 24, 32, 48, 64}},
    // Title bar, Alt+Tab, taskbar and Explorer's views.
    {"viewer", icons::ViewerIconImage, {16, 24, 32, 48, 256}},
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3) {
        for (const auto &icon : kIcons) {
            if (std::strcmp(argv[1], icon.kind) != 0)
                continue;
            std::vector<icons::IconImage> images;
            for (int n : icon.sizes)
                images.push_back(icon.draw(n));
            std::string error;
            if (!icons::WriteIcoFile(images, argv[2], &error)) {
                std::fprintf(stderr, "make-icon: %s\n", error.c_str());
                return 1;
            }
            return 0;
        }
    }
    std::fprintf(stderr, "usage: make-icon installer|viewer OUTPUT.ico\n");
    return 2;
}
