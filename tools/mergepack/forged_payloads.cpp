#include "forged_payloads.h"

#include <cstring>

#include "container_image.h"
#include "deflate_stream.h"
#include "merge_data_file.h"

namespace {

// How the forged image reaches the installer.
enum class Carrier {
    Zlib,
    Gzip,
    Uncompressed,
};

std::vector<unsigned char> Body(const std::string &text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

CarriedFile File(const std::string &name, const std::string &text)
{
    const RecordTime stamp = RecordTimeFromUnix({1260954542, 0}); // 2009-12-16 09:09:02 UTC
    return {name, Body(text), {stamp, stamp, stamp}};
}

std::vector<unsigned char> TwoFiles(const std::string &secondName, const std::string &secondText)
{
    std::vector<unsigned char> image;
    BuildContainerImage("QTVNPlayer.ocx",
                        {File("QTVNPlayer.ocx", "forged player control"), File(secondName, secondText)}, image);
    return image;
}

void SetSizeLow(std::vector<unsigned char> &image, size_t recordIndex, uint32_t size)
{
    const size_t at = sizeof(MergeDataFile) + sizeof(FileRecord) * recordIndex + offsetof(FileRecord, sizeLow);
    memcpy(image.data() + at, &size, sizeof size);
}

struct Forge {
    ForgeKind kind;
    Carrier carrier;
    std::vector<unsigned char> (*image)();
};

const Forge kForges[] = {
    {{"notzlib", "bytes that are no zlib stream (the container itself, uncompressed)"},
     Carrier::Uncompressed,
     [] { return TwoFiles("Vaso_QTVN.dll", "forged support library"); }},
    {{"gzip", "a valid container in a gzip wrapper instead of the zlib one"},
     Carrier::Gzip,
     [] { return TwoFiles("Vaso_QTVN.dll", "forged support library"); }},
    {{"nofiles", "a header with fileCount 0 and nothing after it"},
     Carrier::Zlib,
     [] {
         std::vector<unsigned char> image;
         BuildContainerImage("QTVNPlayer.ocx", {}, image);
         return image;
     }},
    {{"zerosize", "two records, the second with sizeLow 0"},
     Carrier::Zlib,
     [] { return TwoFiles("Vaso_QTVN.dll", ""); }},
    {{"pastend", "two records, the second's body running past the end"},
     Carrier::Zlib,
     [] {
         std::vector<unsigned char> image = TwoFiles("Vaso_QTVN.dll", "forged support library");
         SetSizeLow(image, 1, 0x00100000);
         return image;
     }},
    {{"pathname", "two records, the second named ..\\x.dll (a path)"},
     Carrier::Zlib,
     [] { return TwoFiles("..\\x.dll", "forged library outside the folder"); }},
};

} // namespace

const std::vector<ForgeKind> &ForgeKinds()
{
    static const std::vector<ForgeKind> kinds = [] {
        std::vector<ForgeKind> list;
        for (const Forge &forge : kForges)
            list.push_back(forge.kind);
        return list;
    }();
    return kinds;
}

bool ForgePayload(const std::string &kind, std::vector<unsigned char> &stream)
{
    for (const Forge &forge : kForges) {
        if (kind != forge.kind.name)
            continue;
        const std::vector<unsigned char> image = forge.image();
        if (forge.carrier == Carrier::Uncompressed) {
            stream = image;
            return true;
        }
        return DeflateImage(image, forge.carrier == Carrier::Gzip ? StreamWrapper::Gzip : StreamWrapper::Zlib, stream);
    }
    return false;
}
