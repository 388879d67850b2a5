// Text of the journal's fields: UTF-16 as the system gives it (paths,
// value names) to bytes and back. Lone surrogates, which a registry value
// name may hold, are kept as three-byte forms (as WTF-8 does), so that every
// name comes back exactly as it was.
#pragma once

#include <string>

namespace plugsetup {

std::string FieldFromUtf16(const std::u16string &text);
// False for bytes FieldFromUtf16 does not make.
bool Utf16FromField(const std::string &field, std::u16string &text);

}  // namespace plugsetup
