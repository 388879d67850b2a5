// The demo components register and unregister their COM classes below
// HKEY_CLASSES_ROOT, mapped here to a scratch key of the current user as the
// installer maps it.
#include <string>
#include <vector>

#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include "wine_paths.h"

namespace {

struct Component {
    const char *path;
    const char *clsid;
    const char *name;
    const char *progId;
};

const Component kComponents[] = {
    {DEMO_PLAYER_CONTROL, "{F0B1B17C-E603-4860-9313-9EF5EE27A473}", "QTVN Demo Player Control",
     "QTVNDemo.PlayerControl"},
    {DEMO_UPDATE_INSTALL, "{9F633AB9-7275-429D-940D-0BD8515FCAB2}", "QTVN Demo Update Helper", nullptr},
    {DEMO_SUPPORT_LIBRARY, "{FBDFA9A7-13E5-4333-B8F9-0D3532E65841}", "QTVN Demo Support Library", nullptr},
};

const char kForeignClass[] = "CLSID\\{00000000-1111-2222-3333-444444444444}";

// Text of a value below the mapped root, or "(missing)".
std::string ReadText(const std::string &key, const char *valueName, HKEY root = HKEY_CLASSES_ROOT)
{
    char data[512] = {};
    DWORD size = sizeof data - 1;
    if (RegGetValueA(root, key.c_str(), valueName, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return "(missing)";
    return data;
}

bool KeyExists(const std::string &key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

// As the installer loads a component: its imports from its own folder.
HMODULE LoadComponent(const char *path)
{
    return LoadLibraryExA(WinePath(path).c_str(), nullptr,
                          LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HRESULT CallEntry(HMODULE module, const char *entry)
{
    using Entry = HRESULT(WINAPI *)();
    const auto function = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(module, entry)));
    return function != nullptr ? function() : E_NOTIMPL;
}

class DemoComponentTest : public ::testing::Test {
protected:
    std::string scratchName;
    HKEY scratch = nullptr;

    void SetUp() override
    {
        scratchName = "Software\\TvdeskTests\\demo-" + std::to_string(GetCurrentProcessId()) + "-" +
                      std::to_string(GetTickCount());
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, scratchName.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &scratch, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, scratch), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        if (scratch != nullptr)
            RegCloseKey(scratch);
        RegDeleteTreeA(HKEY_CURRENT_USER, scratchName.c_str());
    }
};

TEST_F(DemoComponentTest, RegisterWritesTheClassAndUnregisterRemovesOnlyIt)
{
    HKEY foreign = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, kForeignClass, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &foreign,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(foreign);

    for (const Component &c : kComponents) {
        SCOPED_TRACE(c.path);
        HMODULE module = LoadComponent(c.path);
        ASSERT_NE(module, nullptr);
        char modulePath[MAX_PATH] = {};
        GetModuleFileNameA(module, modulePath, MAX_PATH);
        const std::string classKey = std::string("CLSID\\") + c.clsid;

        EXPECT_EQ(CallEntry(module, "DllRegisterServer"), S_OK);
        EXPECT_EQ(ReadText(classKey, nullptr), c.name);
        EXPECT_EQ(ReadText(scratchName + "\\" + classKey, nullptr, HKEY_CURRENT_USER), c.name)
            << "written through the mapped root";
        EXPECT_EQ(ReadText(classKey + "\\InprocServer32", nullptr), modulePath);
        EXPECT_EQ(ReadText(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
        if (c.progId != nullptr) {
            EXPECT_EQ(ReadText(classKey + "\\ProgID", nullptr), c.progId);
            EXPECT_EQ(ReadText(std::string(c.progId) + "\\CLSID", nullptr), c.clsid);
        }

        EXPECT_EQ(CallEntry(module, "DllUnregisterServer"), S_OK);
        EXPECT_FALSE(KeyExists(classKey));
        if (c.progId != nullptr) {
            EXPECT_FALSE(KeyExists(c.progId));
        }
        EXPECT_EQ(CallEntry(module, "DllUnregisterServer"), S_OK) << "a second unregistration finds nothing";
        FreeLibrary(module);
    }
    EXPECT_TRUE(KeyExists(kForeignClass));
}

TEST_F(DemoComponentTest, UnregisterLeavesAKeyThatHoldsSomethingElse)
{
    const Component &c = kComponents[0];
    HMODULE module = LoadComponent(c.path);
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(CallEntry(module, "DllRegisterServer"), S_OK);
    const std::string classKey = std::string("CLSID\\") + c.clsid;
    HKEY extra = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, (classKey + "\\Implemented Categories").c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &extra, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(extra);

    EXPECT_NE(CallEntry(module, "DllUnregisterServer"), S_OK);
    EXPECT_TRUE(KeyExists(classKey + "\\Implemented Categories"));
    EXPECT_FALSE(KeyExists(classKey + "\\InprocServer32"));
    FreeLibrary(module);
}

TEST_F(DemoComponentTest, ClassObjectsAreNotAvailable)
{
    HMODULE module = LoadComponent(kComponents[1].path);
    ASSERT_NE(module, nullptr);
    using GetClassObject = HRESULT(WINAPI *)(REFCLSID, REFIID, LPVOID *);
    const auto function = reinterpret_cast<GetClassObject>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "DllGetClassObject")));
    ASSERT_NE(function, nullptr);
    void *object = this;
    EXPECT_EQ(function(CLSID_NULL, IID_IUnknown, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_NE(GetProcAddress(module, "DllCanUnloadNow"), nullptr);
    FreeLibrary(module);
}

} // namespace
