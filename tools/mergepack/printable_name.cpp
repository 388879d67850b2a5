/*
 * Turns names of arbitrary bytes into quoted printable ASCII; the field version only finds where
 * the name ends and leaves the escaping to the string version.
 */
#include "printable_name.h"

#include <cstdio>
#include <cstring>

std::string QuotedName(const std::string &name)
{
    std::string text = "\"";
    for (const char c : name) {
        // Where char is signed, byte 0xE9 would be negative and reach %02X sign-extended, too long
        // for the buffer below.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            text += c;
        } else {
            char escaped[5];
            snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text + "\"";
}

std::string QuotedNameField(const char *field, size_t size)
{
    const void *end = memchr(field, '\0', size);
    if (end == nullptr)
        return QuotedName(std::string(field, size)) + " (not terminated)";
    return QuotedName(std::string(field, static_cast<const char *>(end)));
}
