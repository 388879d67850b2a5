/*
 * Converts a name in two passes and has CheckWideRecordName judge the wide form; `wide` stays
 * empty unless the answer is Ok.
 */
#include "carried_names.h"

namespace plugsetup {

MergeCheck WidenCarriedName(const char *name, std::wstring &wide)
{
    wide.clear();
    // The flag makes malformed bytes fail here; without it they would be replaced and the name
    // silently changed.
    const int length = MultiByteToWideChar(kContainerCodePage, MB_ERR_INVALID_CHARS, name, -1, nullptr, 0);
    if (length <= 0)
        return MergeCheck::NameBrokenCharacter;
    wide.resize(size_t(length));
    if (MultiByteToWideChar(kContainerCodePage, MB_ERR_INVALID_CHARS, name, -1, &wide[0], length) != length) {
        wide.clear();
        return MergeCheck::NameBrokenCharacter;
    }
    wide.resize(size_t(length - 1));
    const MergeCheck check = CheckWideRecordName(wide.c_str());
    if (check != MergeCheck::Ok)
        wide.clear();
    return check;
}

}  // namespace plugsetup
