// tvdesk at the display scale of its monitor. run_at_dpi.sh runs this
// program in a Wine prefix of its own with LogPixels set to
// TVDESK_EXPECTED_DPI (96, 120, 144, 192: 100 % to 200 %); without the
// variable it expects 96. The program reads the windows in pixels, as a
// per-monitor aware program: its coordinates are then not scaled for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "channel_table.h"
#include "channel_name_window.h"
#include "element_ids.h"
#include "full_screen.h"
#include "layout.h"
#include "lunar_month_view.h"
#include "main_window_fixture.h"
#include "picture_filter.h"
#include "screen_capture.h"
#include "screenshot.h"
#include "tvdesk_process.h"
#include "wide_text.h"
#include "window_text.h"
#include "wine_paths.h"

namespace {

using main_window_fixture::MainWindowTest;
using main_window_fixture::PumpMessages;

int ExpectedDpi()
{
    const char *value = std::getenv("TVDESK_EXPECTED_DPI");
    return value && *value ? std::atoi(value) : 96;
}

class PerMonitorAware : public ::testing::Environment {
public:
    void SetUp() override
    {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        using SetContext = BOOL(WINAPI *)(HANDLE);
        using GetContext = HANDLE(WINAPI *)();
        using Awareness = int(WINAPI *)(HANDLE);
        const auto set = reinterpret_cast<SetContext>(
            reinterpret_cast<void *>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
        const auto get = reinterpret_cast<GetContext>(
            reinterpret_cast<void *>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
        const auto awareness = reinterpret_cast<Awareness>(
            reinterpret_cast<void *>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
        ASSERT_TRUE(set && get && awareness);
        // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, as tvdesk's manifest
        // asks, or the first version (Wine 8 knows no other, and may have
        // made the process aware already).
        if (!set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))))
            set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3)));
        ASSERT_EQ(awareness(get()), 2) << "DPI_AWARENESS_PER_MONITOR_AWARE";
    }
};
::testing::Environment *const kAware = ::testing::AddGlobalTestEnvironment(new PerMonitorAware);

// A length of the 96-dpi layout at `dpi`, unrounded.
double Scaled(int length, int dpi)
{
    return length * dpi / 96.0;
}

#define EXPECT_SCALED(actual, length, dpi, what) \
    EXPECT_LE(std::fabs((actual) - Scaled((length), (dpi))), 1.0) << (what) << ": " << (actual)

RECT PlaceInClient(HWND window, HWND element)
{
    RECT rect = {};
    GetWindowRect(element, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// Every element of the layout table, times the scale.
void CheckElementsAt(HWND window, int dpi)
{
    SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
    for (std::size_t i = 0; i < tvdesk::kLayoutCount; ++i) {
        const tvdesk::LayoutElement &element = tvdesk::kLayout[i];
        HWND child = GetDlgItem(window, element.id);
        ASSERT_NE(child, nullptr) << element.name;
        const RECT place = PlaceInClient(window, child);
        EXPECT_SCALED(place.left, element.x, dpi, element.name);
        EXPECT_SCALED(place.top, element.y, dpi, element.name);
        EXPECT_SCALED(place.right - place.left, element.width, dpi, element.name);
        EXPECT_SCALED(place.bottom - place.top, element.height, dpi, element.name);
    }
}

// The client area and every element, times the scale.
void CheckLayoutAt(HWND window, int dpi)
{
    RECT client = {};
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_SCALED(client.right, 671, dpi, "client width");
    EXPECT_SCALED(client.bottom, 420, dpi, "client height");
    CheckElementsAt(window, dpi);
}

// Font heights of the elements that have a font, times the scale.
void CheckFontsAt(HWND window, int dpi)
{
    SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
    for (std::size_t i = 0; i < tvdesk::kLayoutCount; ++i) {
        const tvdesk::LayoutElement &element = tvdesk::kLayout[i];
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(window, element.id), WM_GETFONT, 0, 0));
        if (element.kind == tvdesk::ElementKind::Picture || element.kind == tvdesk::ElementKind::BrowserBox ||
            element.kind == tvdesk::ElementKind::LunarCalendar)
            continue;
        ASSERT_NE(font, nullptr) << element.name;
        LOGFONTW logFont = {};
        ASSERT_EQ(GetObjectW(font, sizeof(logFont), &logFont), static_cast<int>(sizeof(logFont)));
        EXPECT_SCALED(std::abs(logFont.lfHeight), element.font.height, dpi, element.name);
    }
}

int DpiOf(HWND window)
{
    using GetDpi = UINT(WINAPI *)(HWND);
    const auto get = reinterpret_cast<GetDpi>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return get ? static_cast<int>(get(window)) : 0;
}

TEST(DisplayScale, TvdeskOpensLaidOutForItsMonitorsScale)
{
    const int dpi = ExpectedDpi();
    TvdeskProcess tvdesk;
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    EXPECT_EQ(DpiOf(tvdesk.window()), dpi) << "the manifest makes tvdesk aware of the scale";
    CheckLayoutAt(tvdesk.window(), dpi);
    RECT frame = {};
    GetWindowRect(tvdesk.window(), &frame);
    EXPECT_SCALED(frame.left, 50, dpi, "window left");
    EXPECT_SCALED(frame.top, 50, dpi, "window top");
    if (dpi == 144) {
        RECT client = {};
        GetClientRect(tvdesk.window(), &client);
        EXPECT_EQ(client.right, 1007);
        EXPECT_EQ(client.bottom, 630);
    }
}

// 24-bit pixels, top row first, no padding.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Rows of a bottom-up 24-bit bitmap, turned top row first.
Picture FromBottomUp(const BYTE *bits, int width, int height)
{
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
    const int stride = (width * 3 + 3) & ~3;
    for (int y = 0; y < height; ++y)
        std::memcpy(&picture.rgb[static_cast<size_t>(y) * width * 3], bits + static_cast<size_t>(height - 1 - y) * stride,
                    static_cast<size_t>(width) * 3);
    return picture;
}

Picture ReadPicture(const std::wstring &path)
{
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    Picture picture;
    DIBSECTION section = {};
    if (bitmap && GetObjectW(bitmap, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits &&
        section.dsBmih.biBitCount == 24 && section.dsBmih.biHeight > 0)
        picture = FromBottomUp(static_cast<const BYTE *>(section.dsBm.bmBits), section.dsBm.bmWidth,
                               section.dsBm.bmHeight);
    if (bitmap)
        DeleteObject(bitmap);
    return picture;
}

// Mean difference per channel (0 to 255) of two pictures of one size.
double MeanDifference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return a.empty() ? 1e9 : sum / a.size();
}

// The client area as the 96-dpi run saw it, against this scale's shrunk
// back to 100 %: pictures and texts are the same, drawn larger. The same
// corner of this scale unshrunk shows other things there.
TEST(DisplayScale, TheScreenShowsPicturesAndTextsAtTheScale)
{
    const int dpi = ExpectedDpi();
    TvdeskProcess tvdesk;
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    ASSERT_TRUE(WaitUntil([&] { return !tvdesk.Text(tvdesk::kDate).empty(); }, 5000));
    RedrawWindow(tvdesk.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(500);
    RECT client = {};
    ASSERT_TRUE(GetClientRect(tvdesk.window(), &client));
    RECT onScreen = client;
    MapWindowPoints(tvdesk.window(), nullptr, reinterpret_cast<POINT *>(&onScreen), 2);
    const std::string name = "tvdesk-client-" + std::to_string(dpi) + "dpi.bmp";
    const std::wstring path = ArtifactPath(name.c_str());
    ASSERT_FALSE(path.empty()) << "TVDESK_ARTIFACTS names no folder";
    HDC screen = GetDC(nullptr);
    const std::string problem = SaveScreenshot(screen, onScreen, path);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(problem, "");
    if (dpi == 96)
        return;  // the picture the other scales are held against

    const Picture base = ReadPicture(ArtifactPath("tvdesk-client-96dpi.bmp"));
    ASSERT_EQ(base.width, 671) << "the 96-dpi run saves its picture first";
    ASSERT_EQ(base.height, 420);
    const Picture here = ReadPicture(path);
    ASSERT_EQ(here.width, client.right);
    const std::vector<uint8_t> shrunk =
        tvdesk::ResizePicture(here.rgb, tvdesk::PixelRows{here.width, here.height, 3, here.width * 3},
                              tvdesk::PixelRows{base.width, base.height, 3, base.width * 3});
    std::vector<uint8_t> corner;
    for (int y = 0; y < base.height; ++y)
        corner.insert(corner.end(), here.rgb.begin() + static_cast<std::ptrdiff_t>(y) * here.width * 3,
                      here.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * here.width + base.width) * 3);
    const double likeness = MeanDifference(shrunk, base.rgb);
    const double cornerDifference = MeanDifference(corner, base.rgb);
    EXPECT_LT(likeness, 12.0) << "shrunk to 100 %, the window should look as it does at 100 %";
    EXPECT_LT(likeness * 2, cornerDifference) << "the corner unshrunk should differ: the window is drawn larger";
}

// tvdesk at this scale as a user meets the timed shutdown, with pictures for
// a person to look at: the row's line says nothing is set at start, names
// the moment once it is armed, says 即将关机 while the warning counts down
// and 已取消 after Esc; then the tools panel with October 2027 (six week
// rows, 重阳 and 寒露 on the 8th).
TEST(DisplayScale, TheShutdownLineFollowsTheWarningOnScreen)
{
    const std::string dpi = std::to_string(ExpectedDpi());
    TvdeskProcess tvdesk;
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    const auto status = [&] { return tvdesk.Text(tvdesk::kShutdownStatus); };
    ASSERT_TRUE(WaitUntil([&] { return !tvdesk.Text(tvdesk::kDate).empty(); }, 5000));
    EXPECT_EQ(status(), L"未定时") << "the values written at start are not the user's";
    tvdesk.Click(tvdesk::kToolsButton);

    // A moment a few seconds ahead, on the day the date box holds.
    SYSTEMTIME day = {};
    ASSERT_TRUE(tvdesk.DateBoxTime(tvdesk::kShutdownDate, day));
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    FILETIME file = {};
    SystemTimeToFileTime(&now, &file);
    ULARGE_INTEGER at = {{file.dwLowDateTime, file.dwHighDateTime}};
    at.QuadPart += 8ull * 10000000ull;
    file = {at.LowPart, at.HighPart};
    SYSTEMTIME moment = {};
    FileTimeToSystemTime(&file, &moment);
    if (moment.wDay != day.wDay || moment.wMonth != day.wMonth || moment.wYear != day.wYear)
        GTEST_SKIP() << "the row's date is not the moment's (a start just before midnight)";
    const struct {
        int id;
        WORD value;
    } kFields[] = {{tvdesk::kShutdownHour, moment.wHour}, {tvdesk::kShutdownMinute, moment.wMinute},
                   {tvdesk::kShutdownSecond, moment.wSecond}};
    for (const auto &field : kFields)
        SendMessageW(tvdesk.Element(field.id), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(std::to_wstring(field.value).c_str()));
    wchar_t clock[16] = {};
    swprintf(clock, 16, L"%02u:%02u:%02u", moment.wHour, moment.wMinute, moment.wSecond);
    const std::wstring when = std::to_wstring(moment.wMonth) + L"月" + std::to_wstring(moment.wDay) + L"日 " + clock;
    EXPECT_TRUE(WaitUntil([&] { return status() == L"已定时 " + when + L" 关机"; }, 6000))
        << win32::WideToUtf8(status());

    const DWORD processId = GetProcessId(tvdesk.process());
    HWND warning = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (warning = FindTopWindow(processId, tvdesk::kShutdownWarningClass)); }, 15000));
    EXPECT_TRUE(WaitUntil([&] { return status() == when + L" 即将关机"; }, 3000)) << win32::WideToUtf8(status());
    RedrawWindow(tvdesk.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-warning-row-" + dpi + "dpi.bmp"));
    EXPECT_TRUE(SaveWindowPicture(warning, "tvdesk-warning-" + dpi + "dpi.bmp"));
    // Cancelled as the user would; closing it the same way when the keys go astray.
    tvdesk.PressKeys("Escape");
    if (!WaitUntil([&] { return !IsWindow(warning); }, 5000))
        PostMessageW(warning, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(warning); }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return status() == L"已取消，未定时"; }, 3000)) << win32::WideToUtf8(status());

    HWND calendar = tvdesk.Element(tvdesk::kCalendar);
    ASSERT_TRUE(SendMessageW(calendar, LMV_SETMONTH, 2027, 10));
    RedrawWindow(tvdesk.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-october-2027-" + dpi + "dpi.bmp"));
}

// A dialog procedure that leaves everything to the system.
INT_PTR CALLBACK PassiveDialog(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// plugsetup's dialog, as its own process makes it: the dialog units grow
// with its font, which has the scale's size, and its icon has the size the
// system shows icons in at the scale, drawn for it where the scale is one of
// 100, 150 and 200 %.
TEST(DisplayScale, PlugsetupsDialogGrowsWithTheScaleAndItsIconIsDrawnForIt)
{
    const int dpi = ExpectedDpi();
    HMODULE module = LoadLibraryExA(WinePath(PLUGSETUP_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1100), MAKEINTRESOURCEW(5));  // RT_DIALOG
    ASSERT_NE(found, nullptr);
    const auto *dialogTemplate = static_cast<const DLGTEMPLATE *>(LockResource(LoadResource(module, found)));
    HWND dialog = CreateDialogIndirectParamW(module, dialogTemplate, nullptr, PassiveDialog, 0);
    ASSERT_NE(dialog, nullptr);

    LOGFONTW font = {};
    ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof(font), &font),
              static_cast<int>(sizeof(font)));
    EXPECT_EQ(std::abs(font.lfHeight), MulDiv(9, dpi, 72)) << "9 points";
    RECT units = {0, 0, 257, 122};
    ASSERT_TRUE(MapDialogRect(dialog, &units));
    RECT client = {};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, units.right);
    EXPECT_EQ(client.bottom, units.bottom);

    HWND iconControl = nullptr;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (lstrcmpiW(className, L"Static") == 0 && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            iconControl = child;
    }
    ASSERT_NE(iconControl, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(SendMessageW(iconControl, STM_GETICON, 0, 0)), &info));
    BITMAP colour = {};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(colour), &colour);
    EXPECT_EQ(colour.bmWidth, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), MulDiv(32, dpi, 96));
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if (dpi == 96 || dpi == 144 || dpi == 192) {
        HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1000), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
        ASSERT_NE(group, nullptr);
        const auto *at = static_cast<const unsigned char *>(LockResource(LoadResource(module, group)));
        bool drawn = false;
        for (int i = 0; i < (at[4] | (at[5] << 8)); ++i)
            drawn = drawn || at[6 + 14 * i] == GetSystemMetrics(SM_CXICON);
        EXPECT_TRUE(drawn) << "an image of " << GetSystemMetrics(SM_CXICON) << " pixels";
    }
    DestroyWindow(dialog);
    FreeLibrary(module);
}

// What an icon shows, drawn on magenta at `size` pixels.
std::vector<BYTE> IconPixels(HICON icon, int size)
{
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<BYTE> pixels;
    if (dc && canvas && bits) {
        HGDIOBJ previous = SelectObject(dc, canvas);
        const RECT all = {0, 0, size, size};
        HBRUSH magenta = CreateSolidBrush(RGB(0xFF, 0x00, 0xFF));
        FillRect(dc, &all, magenta);
        DeleteObject(magenta);
        if (DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
            GdiFlush();
            pixels.assign(static_cast<BYTE *>(bits), static_cast<BYTE *>(bits) + size * size * 4);
        }
        SelectObject(dc, previous);
    }
    if (canvas)
        DeleteObject(canvas);
    if (dc)
        DeleteDC(dc);
    return pixels;
}

// Explorer, the taskbar and Alt+Tab show the window class's icons: the
// program's own (this program carries tvdesk's), big and small, in the sizes
// of the scale, not the stock one.
TEST_F(MainWindowTest, TheWindowClassCarriesTheProgramsOwnIconsBigAndSmall)
{
    const int dpi = ExpectedDpi();
    const struct {
        int which;
        int metric;
        int size96;
        const char *what;
    } kIcons[] = {{GCLP_HICON, SM_CXICON, 32, "big"}, {GCLP_HICONSM, SM_CXSMICON, 16, "small"}};
    for (const auto &icon : kIcons) {
        SCOPED_TRACE(icon.what);
        const int size = GetSystemMetrics(icon.metric);
        EXPECT_EQ(size, MulDiv(icon.size96, dpi, 96));
        HICON shown = reinterpret_cast<HICON>(GetClassLongPtrW(window, icon.which));
        ASSERT_NE(shown, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(shown, &info));
        BITMAP colour = {};
        GetObjectW(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, size) << "loaded in the size the system shows";
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        HICON own = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(own, nullptr);
        const std::vector<BYTE> pixels = IconPixels(shown, size);
        ASSERT_FALSE(pixels.empty());
        EXPECT_TRUE(pixels == IconPixels(own, size)) << "the class icon is the program's";
        EXPECT_FALSE(pixels == IconPixels(LoadIconW(nullptr, IDI_APPLICATION), size));
        DestroyIcon(own);
    }
}

// Both pictures have exactly the size of their areas at the window's scale
// and at every other it is laid out for: nothing is shrunk or cut when drawn.
TEST_F(MainWindowTest, ThePicturesHaveTheSizesOfTheirAreas)
{
    const auto size = [](const win32::Bitmap &picture) {
        BITMAP bitmap = {};
        if (!picture.get() || !GetObjectW(picture.get(), sizeof(bitmap), &bitmap))
            return SIZE{0, 0};
        return SIZE{bitmap.bmWidth, bitmap.bmHeight};
    };
    const int dpi = ExpectedDpi();
    for (const int scale : {dpi, 96, 120, 144, 192, dpi}) {
        SCOPED_TRACE("at " + std::to_string(scale) + " dpi");
        if (scale != state.dpi)
            tvdesk::ScaleLayout(state, scale);
        const RECT cover = tvdesk::ElementPlace(*tvdesk::FindElement(tvdesk::kCover), scale);
        const SIZE client = tvdesk::ClientSize(scale);
        const SIZE coverPicture = size(state.cover);
        const SIZE background = size(state.background);
        EXPECT_EQ(coverPicture.cx, cover.right - cover.left);
        EXPECT_EQ(coverPicture.cy, cover.bottom - cover.top);
        EXPECT_EQ(background.cx, client.cx);
        EXPECT_EQ(background.cy, client.cy);
        RECT shown = {};
        GetClientRect(GetDlgItem(window, tvdesk::kCover), &shown);
        EXPECT_EQ(shown.right, cover.right - cover.left) << "the cover element";
    }
}

// The window moved to monitors of other scales: everything laid out at
// each, in the place the system suggests, and back.
TEST_F(MainWindowTest, DpiChangeLaysTheWindowOutAtTheNewScaleAndBack)
{
    const int dpi = ExpectedDpi();
    ASSERT_EQ(state.dpi, dpi);
    CheckLayoutAt(window, dpi);
    CheckFontsAt(window, dpi);
    RECT start = {}, client = {};
    GetWindowRect(window, &start);
    GetClientRect(window, &client);
    std::vector<RECT> places;
    for (std::size_t i = 0; i < tvdesk::kLayoutCount; ++i)
        places.push_back(PlaceInClient(window, GetDlgItem(window, tvdesk::kLayout[i].id)));
    // The frame keeps its size here: under Wine every monitor has one scale.
    const int frameWidth = (start.right - start.left) - client.right;
    const int frameHeight = (start.bottom - start.top) - client.bottom;

    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    for (const int other : {96, 120, 144, 192, 240}) {
        const RECT suggested = {start.left + 20, start.top + 10,
                                start.left + 20 + frameWidth + static_cast<int>(std::lround(Scaled(671, other))),
                                start.top + 10 + frameHeight + static_cast<int>(std::lround(Scaled(420, other)))};
        // The system makes no window larger than the screen (run_at_dpi.sh
        // gives the scales a screen where all fit).
        if (other == dpi || suggested.right > monitor.rcMonitor.right || suggested.bottom > monitor.rcMonitor.bottom)
            continue;
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
        PumpMessages();
        RECT now = {};
        GetWindowRect(window, &now);
        EXPECT_TRUE(EqualRect(&now, &suggested)) << "the suggested place, at " << other;
        CheckLayoutAt(window, other);
        CheckFontsAt(window, other);
        RECT previous = {};
        ASSERT_TRUE(SendMessageW(GetDlgItem(window, tvdesk::kCalendar), LMV_GETPARTRECT, LMV_PART_PREVIOUS,
                                 reinterpret_cast<LPARAM>(&previous)));
        EXPECT_SCALED(previous.right - previous.left, 24, other, "calendar button width");
    }

    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&start));
    PumpMessages();
    RECT back = {};
    GetWindowRect(window, &back);
    EXPECT_TRUE(EqualRect(&back, &start));
    for (std::size_t i = 0; i < tvdesk::kLayoutCount; ++i) {
        const RECT place = PlaceInClient(window, GetDlgItem(window, tvdesk::kLayout[i].id));
        EXPECT_TRUE(EqualRect(&place, &places[i])) << tvdesk::kLayout[i].name << " back where it was";
    }
    CheckFontsAt(window, dpi);
}

// Full screen keeps the monitor through a change of scale; the channel's
// name is written at the scale; leaving puts the window back in its place
// with the elements at the new scale.
TEST_F(MainWindowTest, FullScreenAndTheChannelNameFollowTheScale)
{
    const int dpi = ExpectedDpi();
    RECT before = {};
    GetWindowRect(window, &before);
    SendMessageW(window, WM_SYSCOMMAND, tvdesk::kSystemFullScreen, 0);
    ASSERT_TRUE(state.fullScreen.on);
    tvdesk::ShowChannelName(state, *tvdesk::FindButtonChannel("按钮1"));
    LOGFONTW name = {};
    ASSERT_EQ(GetObjectW(state.fullScreen.nameFont.get(), sizeof(name), &name), static_cast<int>(sizeof(name)));
    EXPECT_SCALED(std::abs(name.lfHeight), 48, dpi, "channel name");

    const int other = dpi == 192 ? 120 : 192;
    RECT unused = {0, 0, 100, 100};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&unused));
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    RECT player = {};
    GetWindowRect(GetDlgItem(window, tvdesk::kPlayer), &player);
    EXPECT_TRUE(EqualRect(&player, &monitor.rcMonitor)) << "the player keeps the whole monitor";
    tvdesk::ShowChannelName(state, *tvdesk::FindButtonChannel("按钮2"));
    ASSERT_EQ(GetObjectW(state.fullScreen.nameFont.get(), sizeof(name), &name), static_cast<int>(sizeof(name)));
    EXPECT_SCALED(std::abs(name.lfHeight), 48, other, "channel name");

    SendMessageW(window, WM_SYSCOMMAND, tvdesk::kSystemFullScreen, 0);
    ASSERT_FALSE(state.fullScreen.on);
    RECT after = {};
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    CheckElementsAt(window, other);
}

// Every button's text fits its button at the scale: a line of a button that
// wraps never breaks again inside, where the platform's margins do not grow
// with the scale; a one-line caption fits between the button's edges.
TEST_F(MainWindowTest, ButtonTextsBreakOnlyWhereTheyBreakAtOneHundredPercent)
{
    const int dpi = ExpectedDpi();
    HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    for (std::size_t i = 0; i < tvdesk::kLayoutCount; ++i) {
        const tvdesk::LayoutElement &element = tvdesk::kLayout[i];
        if (element.kind != tvdesk::ElementKind::Button)
            continue;
        HWND button = GetDlgItem(window, element.id);
        const std::wstring text = win32::ReadWindowText(button);
        RECT client = {};
        GetClientRect(button, &client);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
        // The room a caption has: the button less 6 pixels each side at 100 %
        // for a wrapping one, less the push button's 2-pixel edges for the others.
        const int room = client.right - MulDiv(element.multiLine ? 12 : 4, dpi, 96);
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find(L'\n', start);
            const std::wstring line = text.substr(start, end - start);
            SIZE extent = {};
            GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
            EXPECT_LE(extent.cx, room) << element.name << " at " << dpi << " dpi: " << win32::WideToUtf8(line);
            if (end == std::wstring::npos)
                break;
            start = end + 1;
        }
        SelectObject(dc, old);
    }
    ReleaseDC(window, dc);
}

}  // namespace
