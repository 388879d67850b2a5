// What the box's site answers when the engine asks before showing anything
// of its own: the page scales with the display and has no border, no menu
// and no dialog is shown, script errors let the page run on, and the keys
// that would open the engine's windows or walk the page history do nothing,
// while Backspace and F5 become tvdesk's recall and reload.
#include "browser_box_fixture.h"

#include <mshtmhst.h>

namespace {

// CGID_DocHostCommandHandler, the group of the engine's questions to its host.
constexpr GUID kDocHostCommands = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};
// Any other group (CGID_MSHTML's value).
constexpr GUID kOtherCommands = {0xde4ba900, 0x59ca, 0x11cf, {0x95, 0x92, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

TEST_F(BrowserBoxTest, TheEngineDrawsThePageAtTheDisplayScaleThemedAndWithoutBorder)
{
    const auto handler = SiteAs<IDocHostUIHandler>();
    ASSERT_NE(handler, nullptr) << "the site has no host UI handler";
    DOCHOSTUIINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_EQ(handler->GetHostInfo(&info), S_OK);
    const DWORD wanted = DOCHOSTUIFLAG_DPI_AWARE | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME;
    EXPECT_EQ(info.dwFlags & wanted, wanted);
    EXPECT_EQ(info.dwFlags & (DOCHOSTUIFLAG_NOTHEME | DOCHOSTUIFLAG_OPENNEWWIN), 0u);
    EXPECT_EQ(handler->GetHostInfo(nullptr), E_POINTER);
}

TEST_F(BrowserBoxTest, NoMenuOfTheEngineIsShownAndThePageGetsNothingOfTheHost)
{
    const auto handler = SiteAs<IDocHostUIHandler>();
    ASSERT_NE(handler, nullptr);
    POINT at = {10, 10};
    // Default, image, control, table, selection, link, unknown, and more the engine may add.
    for (DWORD menu = 0; menu <= 15; ++menu)
        EXPECT_EQ(handler->ShowContextMenu(menu, &at, nullptr, nullptr), S_OK) << "menu " << menu;
    EXPECT_EQ(handler->ShowUI(0, nullptr, nullptr, nullptr, nullptr), S_OK) << "the engine would add its own";
    IDispatch *external = reinterpret_cast<IDispatch *>(1);
    handler->GetExternal(&external);
    EXPECT_EQ(external, nullptr);
}

TEST_F(BrowserBoxTest, ScriptErrorsLetThePageRunOnAndNoDialogOfTheEngineShows)
{
    const auto commands = SiteAs<IOleCommandTarget>();
    ASSERT_NE(commands, nullptr) << "the site answers no command target";
    VARIANT in;
    VariantInit(&in);
    VARIANT out;
    VariantInit(&out);
    ASSERT_EQ(commands->Exec(&kDocHostCommands, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, &in, &out), S_OK);
    EXPECT_EQ(out.vt, VT_BOOL);
    EXPECT_NE(out.boolVal, VARIANT_FALSE) << "the page's scripts must keep running";

    // The other dialogs a page can bring up are answered as shown.
    for (DWORD dialog : {OLECMDID_SHOWMESSAGE, OLECMDID_SHOWFIND, OLECMDID_SHOWPAGESETUP, OLECMDID_SHOWPRINT,
                         OLECMDID_PRINTPREVIEW})
        EXPECT_EQ(commands->Exec(&kDocHostCommands, dialog, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), S_OK)
            << dialog;
    EXPECT_EQ(commands->Exec(&kDocHostCommands, OLECMDID_OPEN, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr),
              OLECMDERR_E_NOTSUPPORTED);
    EXPECT_EQ(commands->Exec(&kOtherCommands, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr),
              OLECMDERR_E_UNKNOWNGROUP);
    EXPECT_EQ(commands->Exec(nullptr, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr),
              OLECMDERR_E_UNKNOWNGROUP);

    // alert and confirm: nothing shown, a question answered as cancelled.
    const auto messages = SiteAs<IDocHostShowUI>();
    ASSERT_NE(messages, nullptr);
    wchar_t text[] = L"Are you sure?";
    LRESULT answer = IDOK;
    EXPECT_EQ(messages->ShowMessage(box.host, text, text, MB_OKCANCEL, nullptr, 0, &answer), S_OK);
    EXPECT_EQ(answer, IDCANCEL);
}

struct PageKeyCase {
    const char *name;
    UINT message;
    WPARAM key;
    std::initializer_list<int> held;
    bool repeated;
    HRESULT answer;  // S_OK: the engine does nothing with it; S_FALSE: the page's
    WORD told;       // the notification the box's parent gets, or 0
};

// Keys pressed while the focus lies in the page, not in a field of it (no
// page loads here, so there never is one).
const PageKeyCase kPageKeys[] = {
    {"Ctrl+N", WM_KEYDOWN, 'N', {VK_CONTROL}, false, S_OK, 0},
    {"Ctrl+O", WM_KEYDOWN, 'O', {VK_CONTROL}, false, S_OK, 0},
    {"Ctrl+L", WM_KEYDOWN, 'L', {VK_CONTROL}, false, S_OK, 0},
    {"Ctrl+P", WM_KEYDOWN, 'P', {VK_CONTROL}, false, S_OK, 0},
    {"Ctrl+Shift+P", WM_KEYDOWN, 'P', {VK_CONTROL, VK_SHIFT}, false, S_OK, 0},
    {"Ctrl+F", WM_KEYDOWN, 'F', {VK_CONTROL}, false, S_OK, 0},
    {"Ctrl+S", WM_KEYDOWN, 'S', {VK_CONTROL}, false, S_OK, 0},
    {"Alt+Left", WM_SYSKEYDOWN, VK_LEFT, {VK_MENU}, false, S_OK, 0},
    {"Alt+Right", WM_SYSKEYDOWN, VK_RIGHT, {VK_MENU}, false, S_OK, 0},
    {"Browser Back", WM_KEYDOWN, VK_BROWSER_BACK, {}, false, S_OK, 0},
    {"Browser Forward", WM_KEYDOWN, VK_BROWSER_FORWARD, {}, false, S_OK, 0},
    {"Shift+Backspace", WM_KEYDOWN, VK_BACK, {VK_SHIFT}, false, S_OK, 0},
    {"Backspace", WM_KEYDOWN, VK_BACK, {}, false, S_OK, tvdesk::kBrowserRecallKey},
    {"Backspace held", WM_KEYDOWN, VK_BACK, {}, true, S_OK, 0},
    {"F5", WM_KEYDOWN, VK_F5, {}, false, S_OK, tvdesk::kBrowserReloadKey},
    {"Ctrl+F5", WM_KEYDOWN, VK_F5, {VK_CONTROL}, false, S_OK, tvdesk::kBrowserReloadKey},
    {"Browser Refresh", WM_KEYDOWN, VK_BROWSER_REFRESH, {}, false, S_OK, tvdesk::kBrowserReloadKey},
    {"F5 held", WM_KEYDOWN, VK_F5, {}, true, S_OK, 0},
    {"F11", WM_KEYDOWN, VK_F11, {}, false, S_OK, 0},
    {"Menu key", WM_KEYDOWN, VK_APPS, {}, false, S_OK, 0},
    {"Shift+F10", WM_SYSKEYDOWN, VK_F10, {VK_SHIFT}, false, S_OK, 0},
    // The page's own.
    {"A", WM_KEYDOWN, 'A', {}, false, S_FALSE, 0},
    {"Ctrl+C", WM_KEYDOWN, 'C', {VK_CONTROL}, false, S_FALSE, 0},
    {"Tab", WM_KEYDOWN, VK_TAB, {}, false, S_FALSE, 0},
    {"Left", WM_KEYDOWN, VK_LEFT, {}, false, S_FALSE, 0},
    {"Escape", WM_KEYDOWN, VK_ESCAPE, {}, false, S_FALSE, 0},
    {"Backspace released", WM_KEYUP, VK_BACK, {}, false, S_FALSE, 0},
    {"N without Ctrl", WM_KEYDOWN, 'N', {}, false, S_FALSE, 0},
    {"Ctrl+Alt+N", WM_KEYDOWN, 'N', {VK_CONTROL, VK_MENU}, false, S_FALSE, 0},
};

TEST_F(BrowserBoxTest, KeysInThePageOpenNoWindowOfTheEngineAndWalkNoHistory)
{
    const auto handler = SiteAs<IDocHostUIHandler>();
    ASSERT_NE(handler, nullptr);
    HWND control = GetWindow(box.host, GW_CHILD);
    for (const PageKeyCase &c : kPageKeys) {
        SCOPED_TRACE(c.name);
        told.clear();
        const LPARAM repeat = c.repeated ? LPARAM{1} << 30 : 0;
        MSG message = {control, c.message, c.key, repeat | 1, GetTickCount(), {0, 0}};
        HRESULT answer;
        {
            HeldKeys held(c.held);
            answer = handler->TranslateAccelerator(&message, nullptr, 0);
        }
        EXPECT_EQ(answer, c.answer);
        // The notification is posted: it arrives with the next messages.
        PumpMessages();
        if (c.told)
            EXPECT_EQ(told, (std::vector<Notification>{Told(c.told)}));
        else
            EXPECT_TRUE(told.empty());
    }
}

}  // namespace
