// plugsetup.exe carries what it needs: dialog 1100 as laid out, its icon
// group, the registration error text, the manifest, the payload and purgix.
#include "installer_driver.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

namespace {

const WORD kChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

class ProgramResources : public testing::Test {
protected:
    void SetUp() override
    {
        module_ = LoadLibraryExA(WinePath(PLUGSETUP_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override
    {
        if (module_)
            FreeLibrary(module_);
    }
    // The resource's bytes in that language; empty when it is missing.
    std::string Bytes(const char *type, int id, WORD language) const
    {
        HRSRC found = FindResourceExA(module_, type, MAKEINTRESOURCEA(id), language);
        if (!found)
            return std::string();
        const char *data = static_cast<const char *>(LockResource(LoadResource(module_, found)));
        return std::string(data, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

// Reads a DLGTEMPLATEEX in order.
struct TemplateReader {
    const unsigned char *at;
    WORD Word()
    {
        WORD value;
        std::memcpy(&value, at, 2);
        at += 2;
        return value;
    }
    DWORD Dword()
    {
        DWORD value;
        std::memcpy(&value, at, 4);
        at += 4;
        return value;
    }
    short Short() { return short(Word()); }
    // A text, or 0xFFFF and an ordinal written as "#n".
    std::wstring SzOrOrd()
    {
        WORD first = Word();
        if (first == 0xFFFF)
            return L"#" + std::to_wstring(Word());
        std::wstring text;
        for (WORD c = first; c != 0; c = Word())
            text += wchar_t(c);
        return text;
    }
    void AlignDword(const unsigned char *base)
    {
        while ((at - base) % 4)
            ++at;
    }
};

// Class names compare without case; the predefined ones may be ordinals.
std::wstring ClassName(std::wstring name)
{
    if (name == L"#128")
        return L"BUTTON";
    if (name == L"#130")
        return L"STATIC";
    for (wchar_t &c : name)
        c = towupper(c);
    return name;
}

struct Control {
    int id;
    const wchar_t *windowClass;
    short x, y, cx, cy;
    DWORD styleBits;
    const wchar_t *text;
};

TEST_F(ProgramResources, DialogIsLaidOutAsDesigned)
{
    std::string bytes = Bytes(MAKEINTRESOURCEA(5), 1100, kChinese);  // RT_DIALOG
    ASSERT_FALSE(bytes.empty()) << "dialog 1100 in Chinese (PRC)";
    const unsigned char *base = reinterpret_cast<const unsigned char *>(bytes.data());
    TemplateReader reader{base};
    EXPECT_EQ(reader.Word(), 1);
    EXPECT_EQ(reader.Word(), 0xFFFF);
    reader.Dword();  // help id
    reader.Dword();  // extended style
    DWORD style = reader.Dword();
    const DWORD wanted = DS_CENTER | DS_SYSMODAL | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    EXPECT_EQ(style & ~DWORD(DS_SETFONT), wanted);
    WORD count = reader.Word();
    EXPECT_EQ(reader.Short(), 0);
    EXPECT_EQ(reader.Short(), 0);
    EXPECT_EQ(reader.Short(), 257);
    EXPECT_EQ(reader.Short(), 122);
    EXPECT_EQ(reader.SzOrOrd(), L"");
    EXPECT_EQ(reader.SzOrOrd(), L"");
    EXPECT_EQ(reader.SzOrOrd(), L"QTVNPlayer");
    EXPECT_EQ(reader.Word(), 9);
    reader.Word();  // weight
    reader.Word();  // italic and character set
    EXPECT_EQ(reader.SzOrOrd(), L"宋体");

    const DWORD tab = WS_TABSTOP;
    const Control controls[] = {
        // The status line first: the bar after it is read with its text.
        {1202, L"STATIC", 48, 7, 132, 12, SS_CENTERIMAGE, L"QTVN Web Player Install"},
        {1200, L"MSCTLS_PROGRESS32", 47, 25, 183, 14, 0, L""},
        // The first frame shows the empty bar at 0 %.
        {1201, L"STATIC", 229, 28, 22, 8, SS_RIGHT, L"0%"},
        {-1, L"STATIC", 6, 102, 150, 9, WS_DISABLED, nullptr},
        {1008, L"STATIC", 48, 43, 130, 10, 0, L"Please Close Internet Explorer"},
        {1189, L"BUTTON", 169, 101, 39, 13, tab | BS_PUSHBUTTON, L"OK"},
        {1190, L"BUTTON", 49, 65, 52, 11, tab | BS_AUTOCHECKBOX, L"Install"},
        {-1, L"STATIC", 12, 11, 21, 21, SS_ICON, L"#1000"},
        {-1, L"STATIC", 4, 90, 251, 1, SS_ETCHEDHORZ, L""},
        {1191, L"BUTTON", 122, 65, 54, 11, tab | BS_AUTOCHECKBOX, L"UnInstall"},
        {1192, L"BUTTON", 215, 101, 39, 13, tab | BS_PUSHBUTTON, L"Cancel"},
    };
    ASSERT_EQ(count, sizeof controls / sizeof controls[0]);
    for (const Control &control : controls) {
        SCOPED_TRACE(control.id);
        reader.AlignDword(base);
        reader.Dword();  // help id
        reader.Dword();  // extended style
        DWORD itemStyle = reader.Dword();
        EXPECT_EQ(reader.Short(), control.x);
        EXPECT_EQ(reader.Short(), control.y);
        EXPECT_EQ(reader.Short(), control.cx);
        EXPECT_EQ(reader.Short(), control.cy);
        EXPECT_EQ(reader.Dword(), DWORD(control.id));
        EXPECT_EQ(ClassName(reader.SzOrOrd()), control.windowClass);
        std::wstring text = reader.SzOrOrd();
        if (control.text) {
            EXPECT_EQ(text, control.text);
        }
        reader.at += reader.Word();  // creation data
        EXPECT_EQ(itemStyle & (control.styleBits | WS_TABSTOP), control.styleBits);
        EXPECT_EQ(itemStyle & 0xF, control.styleBits & 0xF);
        EXPECT_TRUE(itemStyle & WS_VISIBLE);
    }
}

// An image for the title bar and for the dialog's icon at every usual scale
// (100 % to 200 %), so that none is stretched.
TEST_F(ProgramResources, IconGroupHoldsAnImageOf256ColoursForEveryScale)
{
    std::string group;
    for (WORD language : {WORD(MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)), kChinese}) {
        if (group.empty())
            group = Bytes(MAKEINTRESOURCEA(14), 1000, language);  // RT_GROUP_ICON
    }
    ASSERT_GE(group.size(), 6u + 5 * 14u);
    const unsigned char *at = reinterpret_cast<const unsigned char *>(group.data());
    ASSERT_EQ(at[4], 5);
    std::vector<int> sizes;
    for (int i = 0; i < 5; ++i) {
        const unsigned char *entry = at + 6 + 14 * i;
        sizes.push_back(entry[0]);
        EXPECT_EQ(entry[1], entry[0]);
        EXPECT_EQ(entry[6] | (entry[7] << 8), 8) << "bits per pixel";
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64}));
}

TEST_F(ProgramResources, RegistrationErrorTextAndManifest)
{
    HRSRC block = FindResourceExA(module_, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(1), kChinese);  // RT_STRING
    ASSERT_NE(block, nullptr) << "string 1 in Chinese (PRC)";
    const WCHAR *strings = static_cast<const WCHAR *>(LockResource(LoadResource(module_, block)));
    // String 1 is the second of its block of sixteen.
    strings += 1 + strings[0];
    EXPECT_EQ(std::wstring(strings + 1, strings[0]), L"Error occured registering server - ");

    std::string manifest = Bytes(MAKEINTRESOURCEA(24), 1, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
}

TEST_F(ProgramResources, CarriesThePayloadAndPurgix)
{
    std::string setup, purgix;
    ASSERT_TRUE(ReadWholeFile(WinePath(SETUP_BIN), setup));
    ASSERT_TRUE(ReadWholeFile(WinePath(PURGIX_DLL), purgix));
    EXPECT_TRUE(Bytes("SETUP", 2000, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)) == setup);
    EXPECT_TRUE(Bytes("RC_BINARYTYPE", 221, 2052) == purgix);
}

}  // namespace
