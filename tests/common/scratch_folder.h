// A unique folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

struct ScratchFolder {
    std::filesystem::path path;

    ScratchFolder()
    {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path.empty(); ++attempt) {
            const std::filesystem::path candidate =
                base / ("payload-test-" + std::to_string(random()) + "-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate))
                path = candidate;
        }
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::string File(const std::string &name) const { return (path / name).string(); }
};

inline void WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes a file named as a container names it (code page 936 text) into
// `folder`: on Windows under the name's wide form, whatever the process's
// code page, as the installer and mergepack name it.
inline void WriteCarriedBytes(const std::string &folder, const std::string &name, const std::vector<unsigned char> &bytes)
{
#ifdef _WIN32
    std::wstring wide(name.size(), L'\0');
    const int length = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                                           &wide[0], static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length) : 0);
    std::ofstream out(std::filesystem::path(folder) / wide, std::ios::binary);
#else
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
#endif
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes that compress, but not to nothing: text-like runs with noise.
inline std::vector<unsigned char> SampleData(size_t size, unsigned seed = 1)
{
    std::vector<unsigned char> data(size);
    unsigned state = seed;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        data[i] = static_cast<unsigned char>((state >> 16) % 7 == 0 ? (state >> 8) : 'a' + (i / 13) % 26);
    }
    return data;
}

// Every byte drawn at random: deflate cannot shrink it.
inline std::vector<unsigned char> NoiseData(size_t size, unsigned seed = 7)
{
    std::vector<unsigned char> data(size);
    unsigned state = seed;
    for (unsigned char &byte : data) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return data;
}
