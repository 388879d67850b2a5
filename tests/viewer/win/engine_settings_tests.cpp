// The engine settings tvdesk writes for itself: the newest document mode, GPU
// rendering and local machine lockdown under the program's own file name, so
// that a renamed copy gets values of its own, and never over a value the
// user or an administrator set. Every value and key a case adds goes again
// afterwards.
#include "engine_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratch_folder.h"
#include "system_handles.h"
#include "tvdesk_process.h"

namespace {

constexpr wchar_t kFeatureControl[] = L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl";
constexpr const wchar_t *kFeatures[] = {L"FEATURE_BROWSER_EMULATION", L"FEATURE_GPU_RENDERING",
                                        L"FEATURE_LOCALMACHINE_LOCKDOWN"};

std::wstring FeatureKey(const wchar_t *feature)
{
    return std::wstring(kFeatureControl) + L"\\" + feature;
}

bool KeyExists(const std::wstring &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The program's values under the features, removed when the case ends,
// with the keys that were not there before it.
class ProgramValues {
public:
    explicit ProgramValues(std::wstring program) : program_(std::move(program))
    {
        for (std::size_t i = 0; i < std::size(kFeatures); ++i)
            existed_[i] = KeyExists(FeatureKey(kFeatures[i]));
        controlExisted_ = KeyExists(kFeatureControl);
    }
    ~ProgramValues()
    {
        for (std::size_t i = 0; i < std::size(kFeatures); ++i) {
            const std::wstring path = FeatureKey(kFeatures[i]);
            RegDeleteKeyValueW(HKEY_CURRENT_USER, path.c_str(), program_.c_str());
            if (!existed_[i])
                RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
        }
        if (!controlExisted_)
            RegDeleteKeyW(HKEY_CURRENT_USER, kFeatureControl);
    }
    ProgramValues(const ProgramValues &) = delete;
    ProgramValues &operator=(const ProgramValues &) = delete;

    bool Set(const wchar_t *feature, DWORD value) const
    {
        return RegSetKeyValueW(HKEY_CURRENT_USER, FeatureKey(feature).c_str(), program_.c_str(), REG_DWORD, &value,
                               sizeof(value)) == ERROR_SUCCESS;
    }
    // The value, or -1 when there is none.
    long long Get(const wchar_t *feature) const
    {
        DWORD value = 0;
        DWORD size = sizeof(value);
        if (RegGetValueW(HKEY_CURRENT_USER, FeatureKey(feature).c_str(), program_.c_str(), RRF_RT_REG_DWORD, nullptr,
                         &value, &size) != ERROR_SUCCESS)
            return -1;
        return value;
    }
    const std::wstring &program() const { return program_; }

private:
    std::wstring program_;
    bool existed_[std::size(kFeatures)] = {};
    bool controlExisted_ = false;
};

std::wstring UniqueName(const wchar_t *stem)
{
    return std::wstring(stem) + L"-" + std::to_wstring(GetCurrentProcessId()) + L".exe";
}

TEST(EngineSettingsTest, TheNewestModeGpuRenderingAndLockdownAreWrittenWhereNoValueIsSet)
{
    const ProgramValues values(UniqueName(L"engine-settings-fresh"));
    ASSERT_EQ(values.Get(L"FEATURE_BROWSER_EMULATION"), -1);
    EXPECT_TRUE(tvdesk::KeepEngineValuesFor(values.program()));
    EXPECT_EQ(values.Get(L"FEATURE_BROWSER_EMULATION"), 11001);
    EXPECT_EQ(values.Get(L"FEATURE_GPU_RENDERING"), 1);
    EXPECT_EQ(values.Get(L"FEATURE_LOCALMACHINE_LOCKDOWN"), 1);
    // Another program's name gets nothing.
    const ProgramValues other(UniqueName(L"engine-settings-other"));
    for (const wchar_t *feature : kFeatures)
        EXPECT_EQ(other.Get(feature), -1) << testing::PrintToString(std::wstring(feature));
}

TEST(EngineSettingsTest, AValueTheUserOrAnAdministratorSetStays)
{
    const ProgramValues values(UniqueName(L"engine-settings-set"));
    ASSERT_TRUE(values.Set(L"FEATURE_BROWSER_EMULATION", 10001));
    ASSERT_TRUE(values.Set(L"FEATURE_GPU_RENDERING", 0));
    ASSERT_TRUE(values.Set(L"FEATURE_LOCALMACHINE_LOCKDOWN", 0));
    EXPECT_TRUE(tvdesk::KeepEngineValuesFor(values.program()));
    EXPECT_EQ(values.Get(L"FEATURE_BROWSER_EMULATION"), 10001);
    EXPECT_EQ(values.Get(L"FEATURE_GPU_RENDERING"), 0);
    EXPECT_EQ(values.Get(L"FEATURE_LOCALMACHINE_LOCKDOWN"), 0);
    EXPECT_FALSE(tvdesk::KeepEngineValuesFor(L"")) << "no program, no value";
}

// tvdesk.exe copied under another name, started twice: fresh, then with a
// mode the user chose for it.
TEST(EngineSettingsTest, ARenamedCopyOfTvdeskKeepsItsValuesUnderItsOwnName)
{
    ScratchFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const ProgramValues values(UniqueName(L"tvdesk-renamed"));
    const std::filesystem::path copy = folder.path / values.program();
    std::error_code error;
    ASSERT_TRUE(std::filesystem::copy_file(TVDESK_EXE, copy, error)) << error.message();
    {
        TvdeskProcess tvdesk;
        ASSERT_TRUE(tvdesk.Start(copy.string()));
        EXPECT_EQ(values.Get(L"FEATURE_BROWSER_EMULATION"), 11001);
        EXPECT_EQ(values.Get(L"FEATURE_GPU_RENDERING"), 1);
        EXPECT_EQ(values.Get(L"FEATURE_LOCALMACHINE_LOCKDOWN"), 1);
    }
    ASSERT_EQ(RegDeleteKeyValueW(HKEY_CURRENT_USER, FeatureKey(L"FEATURE_GPU_RENDERING").c_str(),
                                 values.program().c_str()),
              ERROR_SUCCESS);
    ASSERT_TRUE(values.Set(L"FEATURE_BROWSER_EMULATION", 10001));
    {
        TvdeskProcess tvdesk;
        ASSERT_TRUE(tvdesk.Start(copy.string()));
        EXPECT_EQ(values.Get(L"FEATURE_BROWSER_EMULATION"), 10001);
        EXPECT_EQ(values.Get(L"FEATURE_GPU_RENDERING"), 1);
    }
}

}  // namespace
