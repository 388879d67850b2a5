// The COM owners: a ComPtr holds exactly one reference and gives it back on
// scope exit, on out() and on assignment; As<I> asks QueryInterface and owns
// the answer; the BSTR and CoTaskMem owners hold what a callee allocated.
#include "bstr.h"
#include "co_task_text.h"
#include "com_ptr.h"

#include <gtest/gtest.h>

#include <objidl.h>

#include <string>
#include <utility>

namespace {

// An object that counts its references and says when it is gone. It has
// IPersist besides IUnknown, and nothing else.
class Counted final : public IPersist {
public:
    explicit Counted(bool &gone) : gone_(gone) { gone_ = false; }

    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (iid == IID_IUnknown || iid == IID_IPersist) {
            *out = static_cast<IPersist *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // The object's own count; the owner under test is the only caller.
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --references;
        if (left == 0) {
            gone_ = true;
            delete this;
        }
        return left;
    }
    STDMETHODIMP GetClassID(CLSID *id) override
    {
        *id = CLSID_NULL;
        return S_OK;
    }

    ULONG references = 1;

private:
    ~Counted() = default;
    bool &gone_;
};

// A creation call in the usual form: a new object through the out pointer.
HRESULT MakeCounted(bool &gone, IPersist **out)
{
    *out = new Counted(gone);
    return S_OK;
}

TEST(ComPtr, AnAdoptedObjectGoesWhenItsOwnerEnds)
{
    bool gone = false;
    {
        auto owner = win32::ComPtr<IPersist>::Adopt(new Counted(gone));
        EXPECT_FALSE(gone);
        auto moved = std::move(owner);
        EXPECT_EQ(owner.get(), nullptr);
        EXPECT_FALSE(gone) << "a move released it";
    }
    EXPECT_TRUE(gone);
}

TEST(ComPtr, SharingAndCopyingTakeAReferenceEachAndGiveItBack)
{
    bool gone = false;
    auto *object = new Counted(gone);
    {
        auto shared = win32::ComPtr<IPersist>::Share(object);
        EXPECT_EQ(object->references, 2u);
        {
            win32::ComPtr<IPersist> copy(shared);
            win32::ComPtr<IPersist> assigned;
            assigned = copy;
            EXPECT_EQ(object->references, 4u);
            assigned = assigned;
            EXPECT_EQ(object->references, 4u);
        }
        EXPECT_EQ(object->references, 2u);
        shared = nullptr;
        EXPECT_EQ(object->references, 1u);
    }
    EXPECT_FALSE(gone);
    object->Release();
    EXPECT_TRUE(gone);
}

TEST(ComPtr, OutReleasesWhatWasHeldBeforeTheCallFillsItIn)
{
    bool firstGone = false;
    bool secondGone = false;
    win32::ComPtr<IPersist> owner;
    ASSERT_EQ(MakeCounted(firstGone, owner.out()), S_OK);
    ASSERT_EQ(MakeCounted(secondGone, owner.out()), S_OK);
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);
    owner.Reset();
    EXPECT_TRUE(secondGone);
    owner.Reset();
}

TEST(ComPtr, AsOwnsTheInterfaceQueryInterfaceGaveOrIsNull)
{
    bool gone = false;
    auto owner = win32::ComPtr<IUnknown>::Adopt(new Counted(gone));
    {
        const auto persist = win32::As<IPersist>(owner);
        ASSERT_NE(persist, nullptr);
        CLSID id;
        EXPECT_EQ(persist->GetClassID(&id), S_OK);
        EXPECT_EQ(static_cast<Counted *>(persist.get())->references, 2u);
        EXPECT_EQ(win32::As<IStream>(owner), nullptr);
        EXPECT_EQ(win32::As<IStream>(persist.get()), nullptr);
        EXPECT_EQ(static_cast<Counted *>(persist.get())->references, 2u) << "a refused query kept a reference";
    }
    EXPECT_EQ(win32::As<IPersist>(static_cast<IUnknown *>(nullptr)), nullptr);
    owner.Reset();
    EXPECT_TRUE(gone);
}

TEST(Bstr, HoldsTheWholeTextAndWhatACalleeReturns)
{
    const std::wstring text(L"a\0b\x5E74", 4);
    win32::Bstr copy(text);
    ASSERT_TRUE(copy);
    EXPECT_EQ(SysStringLen(copy.get()), 4u);
    EXPECT_EQ(copy.text(), text);

    win32::Bstr returned;
    ASSERT_EQ(VarBstrFromI4(42, LOCALE_INVARIANT, 0, returned.out()), S_OK);
    EXPECT_EQ(returned.text(), L"42");
    ASSERT_EQ(VarBstrFromI4(-7, LOCALE_INVARIANT, 0, returned.out()), S_OK);
    EXPECT_EQ(returned.text(), L"-7");

    win32::Bstr moved(std::move(returned));
    EXPECT_FALSE(returned);
    EXPECT_EQ(returned.text(), L"");
    EXPECT_EQ(moved.text(), L"-7");
    moved = std::move(copy);
    EXPECT_EQ(moved.text(), text);
}

TEST(CoTaskText, HoldsTheTextACalleeAllocated)
{
    win32::CoTaskText text;
    ASSERT_EQ(StringFromCLSID(IID_IUnknown, text.out()), S_OK);
    EXPECT_STREQ(text.get(), L"{00000000-0000-0000-C000-000000000046}");
}

}  // namespace
