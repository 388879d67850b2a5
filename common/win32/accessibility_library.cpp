/*
 * Resolves three functions of the system's accessibility library at run time and hands them out as
 * one table. The first call of Accessibility() loads the library and looks up each function; later
 * calls reuse that result, a failed one included. Callers get either a full table or null, never a
 * partly filled one.
 */
#include "accessibility_library.h"

#include <string>

#include "system_handles.h"

namespace win32 {

namespace {

template <typename Function>
bool Find(HMODULE library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
    return function != nullptr;
}

// Loads the library by its full path in the system folder.
LibraryOwner LoadFromSystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
    // more means the folder was not written.
    if (length == 0 || length >= MAX_PATH)
        return LibraryOwner();
    return LibraryOwner(LoadLibraryW((std::wstring(folder, length) + L"\\oleacc.dll").c_str()));
}

struct LoadedAccessibility {
    LibraryOwner library;
    AccessibilityFunctions functions = {};
    bool complete = false;
};

LoadedAccessibility Load()
{
    LoadedAccessibility loaded;
    loaded.library = LoadFromSystemFolder();
    HMODULE library = loaded.library.get();
    // The chain stops at the first missing function and leaves the later pointers null.
    loaded.complete = library && Find(library, "LresultFromObject", loaded.functions.lresultFromObject) &&
                      Find(library, "CreateStdAccessibleObject", loaded.functions.createStdAccessibleObject) &&
                      Find(library, "AccessibleObjectFromWindow", loaded.functions.accessibleObjectFromWindow);
    return loaded;
}

}  // namespace

const AccessibilityFunctions *Accessibility()
{
    // Once per process, kept to its end: clients may hold objects until then.
    static const LoadedAccessibility loaded = Load();
    return loaded.complete ? &loaded.functions : nullptr;
}

}  // namespace win32
