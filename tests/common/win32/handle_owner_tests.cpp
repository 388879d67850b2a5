// The handle owners: each handle is given back exactly once, whichever way
// its owner ends (scope, move, Reset, out(), Detach), and a move hands the
// handle on without giving it back.
#include "gdi_objects.h"
#include "local_memory.h"
#include "menu_handle.h"
#include "system_handles.h"
#include "unique_handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Handles that are plain numbers, 0 meaning none; every close is recorded.
std::vector<int> closed;

// What UniqueHandle needs to know about a handle type: its empty value, which values are valid and
// how one is closed. Closing only appends the number to `closed`, so a test can compare both the
// count and the order of closes.
struct CountedTraits {
    using Handle = int;
    static Handle None() { return 0; }
    static bool IsValid(Handle handle) { return handle != 0; }
    static void Close(Handle handle) { closed.push_back(handle); }
};
using Counted = win32::UniqueHandle<CountedTraits>;

class UniqueHandleTest : public ::testing::Test {
protected:
    // `closed` is shared by the whole file, so each test starts from an empty record.
    void SetUp() override { closed.clear(); }
};

TEST_F(UniqueHandleTest, EveryWayOfEndingClosesEachHandleOnce)
{
    {
        Counted scoped(1);
        Counted reset(2);
        reset.Reset(3);  // 2 goes now
        Counted closedEarly(4);
        closedEarly.Close();
        // The second Close finds no handle, so 4 appears only once in the record.
        closedEarly.Close();
        Counted out(5);
        *out.out() = 6;  // 5 goes before the callee writes
        Counted detached(7);
        EXPECT_EQ(detached.Detach(), 7);
        EXPECT_FALSE(detached.valid());
        // 2 went on Reset, 4 on Close and 5 on out(). 1, 3 and 6 are still held, and 7 was given
        // up without a close.
        EXPECT_EQ(closed, (std::vector<int>{2, 4, 5}));
    }
    // Then the rest in reverse order of declaration; 7 is the caller's now.
    EXPECT_EQ(closed, (std::vector<int>{2, 4, 5, 6, 3, 1}));
}

TEST_F(UniqueHandleTest, AMoveHandsTheHandleOnWithoutClosingIt)
{
    {
        Counted first(1);
        Counted second(std::move(first));
        EXPECT_FALSE(first.valid());
        EXPECT_EQ(second.get(), 1);
        Counted third(2);
        third = std::move(second);  // 2 goes, 1 moves on
        EXPECT_EQ(closed, (std::vector<int>{2}));
        EXPECT_EQ(third.get(), 1);
        // The reference makes the next line a move of `third` onto itself. An owner that closed
        // its handle before taking the new one would record 1 here.
        Counted &same = third;
        third = std::move(same);
        EXPECT_EQ(third.get(), 1) << "a move onto itself kept the handle";
        EXPECT_EQ(closed, (std::vector<int>{2}));
    }
    // Only `third` still held a handle at the end of the scope; the two moved-from owners add
    // nothing to the record.
    EXPECT_EQ(closed, (std::vector<int>{2, 1}));
}

TEST(KernelHandle, NullAndTheInvalidValueBothMeanNone)
{
    // Win32 calls differ in how they report failure: CreateFileW returns INVALID_HANDLE_VALUE,
    // CreateEventW returns null. The owner has to treat both as empty.
    const HANDLE none[] = {nullptr, INVALID_HANDLE_VALUE};
    for (HANDLE value : none) {
        win32::KernelHandle handle(value);
        EXPECT_FALSE(handle.valid()) << value;
        EXPECT_FALSE(handle);
    }
    EXPECT_FALSE(win32::KernelHandle().valid());
    // An empty owner hands out INVALID_HANDLE_VALUE, not null, so callers should test valid()
    // rather than compare with null.
    EXPECT_EQ(win32::KernelHandle().get(), INVALID_HANDLE_VALUE);
}

TEST(KernelHandle, TheSystemHandleIsClosedWhenItsLastOwnerEnds)
{
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    DWORD flags = 0;
    {
        win32::KernelHandle owner(event);
        win32::KernelHandle moved(std::move(owner));
        EXPECT_EQ(owner.get(), INVALID_HANDLE_VALUE);
        EXPECT_TRUE(GetHandleInformation(event, &flags)) << "a move closed the handle";
        EXPECT_TRUE(SetEvent(moved.get()));
    }
    // The raw value is kept outside the owners to ask the system about it afterwards; the query
    // fails once the handle is closed.
    EXPECT_FALSE(GetHandleInformation(event, &flags));
}

// Both handles refer to one event, but each is closed on its own: replacing the duplicate must
// leave `original` open.
TEST(KernelHandle, OutClosesTheHandleHeldBeforeTheCallFillsItIn)
{
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    win32::KernelHandle original(event);
    win32::KernelHandle copy;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), event, GetCurrentProcess(), copy.out(), 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    const HANDLE first = copy.get();
    DWORD flags = 0;
    // out() is called apart from DuplicateHandle so that the state in between can be checked: the
    // old duplicate is already closed and the slot not yet filled.
    HANDLE *slot = copy.out();
    EXPECT_FALSE(GetHandleInformation(first, &flags)) << "the first duplicate was left open";
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), event, GetCurrentProcess(), slot, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    EXPECT_TRUE(GetHandleInformation(copy.get(), &flags));
    EXPECT_TRUE(GetHandleInformation(event, &flags));
}

TEST(FindHandle, EndsTheEnumerationAndLetsTheFolderGo)
{
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    const std::wstring folder = std::wstring(temp) + L"common_win32_find_" + std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    {
        WIN32_FIND_DATAW entry;
        win32::FindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &entry));
        ASSERT_TRUE(find.valid());
        // Even an empty folder lists "." and "..", so a second entry is there to find.
        EXPECT_TRUE(FindNextFileW(find.get(), &entry));
    }
    // An open search handle keeps the folder in use, so it can only go once the owner has ended
    // the search.
    EXPECT_TRUE(RemoveDirectoryW(folder.c_str())) << GetLastError();
}

// Takes over a freshly created GDI object and follows its raw handle through two owners.
// GetObjectType returns 0 for a handle that names no object, which shows the deletion and also
// catches a failed creation in the first check.
template <typename Object>
void ExpectDeletedOnceAfterAMove(Object object, DWORD type)
{
    ASSERT_EQ(GetObjectType(object), type);
    {
        win32::GdiObject<Object> owner(object);
        win32::GdiObject<Object> moved(std::move(owner));
        EXPECT_FALSE(owner);
        EXPECT_EQ(GetObjectType(object), type) << "a move deleted it";
    }
    EXPECT_EQ(GetObjectType(object), 0u) << "left behind";
}

TEST(GdiObject, DeletesWhatItHoldsWhenTheLastOwnerEnds)
{
    ExpectDeletedOnceAfterAMove(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"),
                                OBJ_FONT);
    ExpectDeletedOnceAfterAMove(CreateSolidBrush(RGB(1, 2, 3)), OBJ_BRUSH);
    ExpectDeletedOnceAfterAMove(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)), OBJ_PEN);
    ExpectDeletedOnceAfterAMove(CreateBitmap(2, 2, 1, 32, nullptr), OBJ_BITMAP);
}

TEST(GdiObject, ASelectionPutsThePreviousObjectBackAndTheDcGoesWithItsOwner)
{
    HDC raw = nullptr;
    // Declared outside the inner scope so that it outlives the device context it is selected into;
    // the last check shows that neither the selection nor the context deleted it.
    win32::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
    {
        win32::MemoryDc dc(nullptr);
        ASSERT_TRUE(dc);
        raw = dc.get();
        const HGDIOBJ before = GetCurrentObject(dc.get(), OBJ_BRUSH);
        {
            win32::Selection selected(dc.get(), brush.get());
            EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());
        }
        // The selection has ended and the context has not, so the brush it started with must be
        // current again.
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), before);
    }
    EXPECT_EQ(GetObjectType(raw), 0u);
    EXPECT_EQ(GetObjectType(brush.get()), static_cast<DWORD>(OBJ_BRUSH));
}

TEST(OwnedMenu, DestroysTheMenuOnceAndMayBeReplaced)
{
    HMENU first = CreatePopupMenu();
    HMENU second = CreatePopupMenu();
    {
        win32::OwnedMenu menu(first);
        // The assignment destroys `first` at once. The temporary has handed `second` over, so its
        // own end destroys nothing.
        menu = win32::OwnedMenu(second);
        EXPECT_FALSE(IsMenu(first));
        EXPECT_TRUE(IsMenu(second));
    }
    EXPECT_FALSE(IsMenu(second));
}

TEST(LocalMemory, GivesZeroedBytesOrNothingAtAll)
{
    win32::LocalMemory memory;
    ASSERT_TRUE(memory.Allocate(64));
    ASSERT_NE(memory.bytes(), nullptr);
    EXPECT_EQ(std::vector<unsigned char>(memory.bytes(), memory.bytes() + 64), std::vector<unsigned char>(64, 0));
    // A failed allocation also gives up the 64 bytes held before, so bytes() is null afterwards
    // and not the old block.
    EXPECT_FALSE(memory.Allocate(SIZE_MAX - 4096)) << "no system has that much";
    EXPECT_EQ(memory.bytes(), nullptr);
}

TEST(RegistryKeyOwner, HoldsTheKeyTheCallOpened)
{
    win32::RegistryKeyOwner key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, key.out()), ERROR_SUCCESS);
    EXPECT_TRUE(key.valid());
    DWORD subkeys = 0;
    EXPECT_EQ(RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // Copied before Close, so that the same key value can be tried again; the query must then fail
    // because the key is closed.
    const HKEY raw = key.get();
    key.Close();
    EXPECT_NE(RegQueryInfoKeyW(raw, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
}

}  // namespace
