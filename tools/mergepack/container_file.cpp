#include "container_file.h"

#include <cstdio>

#include "compressed_file_codec.h"
#include "container_image.h"
#include "deflate_stream.h"
#include "file_bytes.h"
#include "host_files.h"

namespace {

// Removes the temporary file on every path out of the load.
struct TemporaryFileOwner {
    std::string path;
    ~TemporaryFileOwner()
    {
        if (!path.empty())
            remove(path.c_str());
    }
};

// The name a file is carried under: its path's last component.
std::string BaseName(const std::string &path)
{
#ifdef _WIN32
    const size_t slash = path.find_last_of("\\/:");
#else
    const size_t slash = path.find_last_of('/');
#endif
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool LoadContainerImage(const std::string &streamPath, std::vector<unsigned char> &image, std::string &error)
{
    if (!PathExists(streamPath)) {
        error = streamPath + ": no such file.";
        return false;
    }
    TemporaryFileOwner inflated;
    if (!MakeTemporaryFile(inflated.path, error))
        return false;
    const int result = InflateFile(streamPath.c_str(), inflated.path.c_str());
    if (result != 0) {
        error = streamPath + ": cannot be decompressed as a zlib stream (result " + std::to_string(result) + ").";
        return false;
    }
    return ReadFileBytes(inflated.path, image, error);
}

bool PackFiles(const std::string &outPath, const std::string &mainName, const std::vector<std::string> &paths,
               std::string &error)
{
    std::vector<CarriedFile> files;
    for (const std::string &path : paths) {
        CarriedFile file;
        file.name = BaseName(path);
        // Stamps first: reading the body may move the access time.
        if (!ReadFileTimes(path, file.times, error) || !ReadFileBytes(path, file.body, error))
            return false;
        files.push_back(std::move(file));
    }
    error = CheckPackInput(mainName, files);
    if (!error.empty())
        return false;

    std::vector<unsigned char> image;
    std::vector<unsigned char> stream;
    if (!BuildContainerImage(mainName, files, image) || !DeflateImage(image, StreamWrapper::Zlib, stream)) {
        error = "cannot compress the container.";
        return false;
    }
    return WriteFileBytes(outPath, stream, error);
}
