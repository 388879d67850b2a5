/*
 * Moves whole files between disk and a byte vector, reporting failures as a sentence built from
 * errno. Reading appends chunks until fread gives nothing; writing counts as done only after the
 * stream has closed cleanly.
 */
#include "file_bytes.h"
#include "printable_name.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct StreamCloser {
    void operator()(FILE *file) const { fclose(file); }
};
using StreamOwner = std::unique_ptr<FILE, StreamCloser>;

// Reads errno, so it must be called before any clean-up that could change it.
std::string Failure(const char *what, const std::string &path)
{
    return std::string(what) + " " + QuotedName(path) + ": " + strerror(errno);
}

} // namespace

bool ReadFileBytes(const std::string &path, std::vector<unsigned char> &bytes, std::string &error)
{
    StreamOwner file(fopen(path.c_str(), "rb"));
    if (!file) {
        error = Failure("cannot open", path);
        return false;
    }
    bytes.clear();
    unsigned char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart. After an
    // error, bytes holds what was read so far.
    if (ferror(file.get())) {
        error = Failure("cannot read", path);
        return false;
    }
    return true;
}

bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes, std::string &error)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = Failure("cannot create", path);
        return false;
    }
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closed by hand because buffered data may reach the disk only here, so a full disk can first
    // show up as a failed fclose.
    const bool closed = fclose(file) == 0;
    if (!written || !closed) {
        error = Failure("cannot write", path);
        remove(path.c_str());
        return false;
    }
    return true;
}
