/*
 * Builds small containers, each wrong in one chosen way, from a table that pairs a kind's name
 * with a carrier and a function making its image. Most entries start from TwoFiles, a well-formed
 * pair of records, and vary the second name or patch the bytes afterwards. ForgeImage hands back
 * the raw image, while ForgePayload also applies the carrier, compressing unless the entry says
 * otherwise. Both look the kind up by name and leave their output alone when it is unknown.
 */
#include "forged_payloads.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "container_image.h"
#include "deflate_stream.h"
#include "merge_data_file.h"

using namespace plugsetup;

namespace {

// How the forged image reaches the installer.
enum class Carrier {
    Zlib,
    Gzip,
    // The image itself is the payload; ForgePayload skips zlib.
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

// The first record always carries the main file, so the main name is found and whatever is wrong
// lies in the second record. BuildContainerImage checks only the layout, which is why names such
// as a path or a device get through.
std::vector<unsigned char> TwoFiles(const std::string &secondName, const std::string &secondText)
{
    std::vector<unsigned char> image;
    BuildContainerImage("QTVNPlayer.ocx",
                        {File("QTVNPlayer.ocx", "forged player control"), File(secondName, secondText)}, image);
    return image;
}

// Patches one record in a finished image, leaving the bodies as they are. The image must already
// hold that record, since the offset is not checked. memcpy is used because the field's place in a
// byte vector need not be aligned.
void SetSizeLow(std::vector<unsigned char> &image, size_t recordIndex, uint32_t size)
{
    const size_t at = sizeof(MergeDataFile) + sizeof(FileRecord) * recordIndex + offsetof(FileRecord, sizeLow);
    memcpy(image.data() + at, &size, sizeof size);
}

// The lambdas capture nothing and so convert to plain function pointers; an image is built only
// when its kind is asked for.
struct Forge {
    ForgeKind kind;
    Carrier carrier;
    std::vector<unsigned char> (*image)();
};

// Names must stay unique, as a lookup stops at the first match. ForgeKinds lists the entries in
// this order.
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
         // BuildContainerImage accepts an empty list, unlike CheckPackInput, and writes the header
         // alone.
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
         // Declares 1048576 bytes for a body of 22, the last thing in the image.
         SetSizeLow(image, 1, 0x00100000);
         return image;
     }},
    {{"pathname", "two records, the second named ..\\x.dll (a path)"},
     Carrier::Zlib,
     [] { return TwoFiles("..\\x.dll", "forged library outside the folder"); }},
    {{"twins", "two records whose names differ only in letter case (one file on Windows)"},
     Carrier::Zlib,
     [] { return TwoFiles("qtvnplayer.OCX", "forged second player control"); }},
    {{"device", "two records, the second named NUL.dll (a device on Windows)"},
     Carrier::Zlib,
     [] { return TwoFiles("NUL.dll", "forged library for the null device"); }},
    {{"control", "two records, the second's name holding a terminal escape sequence"},
     Carrier::Zlib,
     [] { return TwoFiles("a\x1b[2Jb.dll", "forged library with an escape in its name"); }},
    {{"traildot", "two records, the second named Vaso_QTVN.dll. (Windows drops the dot)"},
     Carrier::Zlib,
     [] { return TwoFiles("Vaso_QTVN.dll.", "forged support library"); }},
    {{"overlong", "a valid layout followed by 1 MiB of zeros it does not declare"},
     Carrier::Zlib,
     [] {
         std::vector<unsigned char> image = TwoFiles("Vaso_QTVN.dll", "forged support library");
         image.resize(image.size() + (1 << 20));
         return image;
     }},
    {{"zerotable", "a header declaring a million records, then zeros"},
     Carrier::Zlib,
     [] {
         // Taken for its valid header: the main name survives the changes below.
         std::vector<unsigned char> image = TwoFiles("Vaso_QTVN.dll", "forged support library");
         const uint32_t count = 1000000;
         // Overwrites the first four bytes, relying on fileCount being the header's first field.
         memcpy(image.data(), &count, sizeof count);
         image.resize(1 << 20);
         // Wipes the two real records and their bodies. At over 260 bytes a record, a million of
         // them need far more than the 1 MiB present.
         std::fill(image.begin() + sizeof(MergeDataFile), image.end(), 0);
         return image;
     }},
    {{"manyfiles", "5000 valid records of one byte each, more than a plug-in carries"},
     Carrier::Zlib,
     [] {
         // The main name part0.dll is the first file of the loop, so the number of records is the
         // only thing out of the ordinary.
         std::vector<CarriedFile> files;
         for (int i = 0; i < 5000; ++i)
             files.push_back(File("part" + std::to_string(i) + ".dll", "x"));
         std::vector<unsigned char> image;
         BuildContainerImage("part0.dll", files, image);
         return image;
     }},
};

} // namespace

const std::vector<ForgeKind> &ForgeKinds()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<ForgeKind> kinds = [] {
        std::vector<ForgeKind> list;
        for (const Forge &forge : kForges)
            list.push_back(forge.kind);
        return list;
    }();
    return kinds;
}

bool ForgeImage(const std::string &kind, std::vector<unsigned char> &image)
{
    for (const Forge &forge : kForges) {
        if (kind == forge.kind.name) {
            image = forge.image();
            return true;
        }
    }
    return false;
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
        const StreamWrapper wrapper = forge.carrier == Carrier::Gzip ? StreamWrapper::Gzip : StreamWrapper::Zlib;
        // False here means that zlib failed, so a false result does not by itself prove the kind
        // unknown.
        return DeflateImage(image.data(), image.size(), wrapper, stream);
    }
    return false;
}
