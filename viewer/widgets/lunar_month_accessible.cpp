/*
 * Presents the month view to screen readers through Microsoft Active Accessibility, as a table
 * whose cells are the days. Child id 0 is the view itself and ids from 1 up are the days of the
 * month shown, so an id is also the day number. The class keeps no month or selection of its own
 * but asks the view by window messages at each call, so its answers follow the view. The interface
 * methods check their out pointers, clear the result and then check window(), which leaves the
 * result cleared when they answer CO_E_OBJNOTCONNECTED.
 */
#include "lunar_month_accessible.h"

#include "date_time.h"
#include "day_speech.h"
#include "lunar_month_view.h"
#include "wide_text.h"
#include "window_text.h"

namespace tvdesk {

namespace {

// How far each direction moves through the grid of days.
struct Step {
    long direction;
    int days;
};

// A row holds seven days, so up and down keep the weekday; next and right are the same step, as
// are previous and left.
constexpr Step kSteps[] = {
    {NAVDIR_NEXT, 1}, {NAVDIR_RIGHT, 1}, {NAVDIR_PREVIOUS, -1}, {NAVDIR_LEFT, -1},
    {NAVDIR_DOWN, 7}, {NAVDIR_UP, -7},
};

// Fills any VT_I4 answer, so roles and state bits go through it as well as child ids. It does not
// free an earlier value.
void SetChild(VARIANT *out, long id)
{
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = id;
}

class LunarMonthAccessible : public win32::AccessibleObject {
public:
    explicit LunarMonthAccessible(HWND view) : win32::AccessibleObject(view) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        *count = DayCount();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        // Days are simple elements: their parent answers for them.
        return IsDay(win32::ChildIdOf(child)) ? S_FALSE : E_INVALIDARG;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!name)
            return E_POINTER;
        *name = nullptr;
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        const long id = win32::ChildIdOf(child);
        if (id == CHILDID_SELF)
            return win32::CopyToBstr(win32::ReadWindowText(window()), name);
        // This check must come before the text is made, since the id is passed on as a day of the
        // month.
        if (!IsDay(id))
            return E_INVALIDARG;
        const MonthShown month = Month();
        return win32::CopyToBstr(win32::Utf8ToWide(DaySpokenText(month.year, month.month, static_cast<int>(id))), name);
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!role)
            return E_POINTER;
        VariantInit(role);
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        const long id = win32::ChildIdOf(child);
        if (id != CHILDID_SELF && !IsDay(id))
            return E_INVALIDARG;
        SetChild(role, id == CHILDID_SELF ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (!state)
            return E_POINTER;
        VariantInit(state);
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        const long id = win32::ChildIdOf(child);
        // The days have no windows of their own, so the keyboard focus can only be on the view;
        // both the view and its selected day then report it.
        const bool focused = GetFocus() == window();
        long bits = STATE_SYSTEM_FOCUSABLE;
        if (!IsWindowVisible(window()))
            bits |= STATE_SYSTEM_INVISIBLE;
        if (id == CHILDID_SELF) {
            if (focused)
                bits |= STATE_SYSTEM_FOCUSED;
        } else if (IsDay(id)) {
            bits |= STATE_SYSTEM_SELECTABLE;
            if (id == Selected()) {
                bits |= STATE_SYSTEM_SELECTED;
                if (focused)
                    bits |= STATE_SYSTEM_FOCUSED;
            }
        } else {
            return E_INVALIDARG;
        }
        SetChild(state, bits);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override
    {
        if (!child)
            return E_POINTER;
        VariantInit(child);
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        // S_FALSE with an empty variant means that neither the view nor a day has the focus.
        if (GetFocus() != window())
            return S_FALSE;
        SetChild(child, Selected());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        if (!children)
            return E_POINTER;
        VariantInit(children);
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        SetChild(children, Selected());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        if (!left || !top || !width || !height)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        const long id = win32::ChildIdOf(child);
        RECT place = {};
        if (id == CHILDID_SELF) {
            GetClientRect(window(), &place);
        } else if (!IsDay(id) || !SendMessageW(window(), LMV_GETDAYRECT, static_cast<WPARAM>(id),
                                               reinterpret_cast<LPARAM>(&place))) {
            return E_INVALIDARG;
        }
        // Converts the two corners from the view's client area to the screen coordinates that
        // accLocation must return.
        MapWindowPoints(window(), nullptr, reinterpret_cast<POINT *>(&place), 2);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        if (!end)
            return E_POINTER;
        VariantInit(end);
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        const long from = win32::ChildIdOf(start);
        // 0 is no day, so a direction not handled below ends in S_FALSE. So does a step out of the
        // month: with 31 days, down from 28 gives 35 and up from 3 gives -4.
        long to = 0;
        if (from == CHILDID_SELF && direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (from == CHILDID_SELF && direction == NAVDIR_LASTCHILD)
            to = DayCount();
        else if (IsDay(from))
            for (const Step &step : kSteps)
                if (step.direction == direction)
                    to = from + step.days;
        if (!IsDay(to))
            return S_FALSE;
        SetChild(end, to);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override
    {
        if (!child)
            return E_POINTER;
        VariantInit(child);
        if (!window())
            return CO_E_OBJNOTCONNECTED;
        POINT point = {left, top};
        ScreenToClient(window(), &point);
        RECT client = {};
        GetClientRect(window(), &client);
        if (!PtInRect(&client, point))
            return S_FALSE;
        // Each pass asks the view for the month and for one cell's rectangle; the first cell that
        // holds the point wins.
        for (long day = 1; day <= DayCount(); ++day) {
            RECT cell = {};
            if (SendMessageW(window(), LMV_GETDAYRECT, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&cell)) &&
                PtInRect(&cell, point)) {
                SetChild(child, day);
                return S_OK;
            }
        }
        // Inside the client area but on no day, the answer is the view itself.
        SetChild(child, CHILDID_SELF);
        return S_OK;
    }

private:
    struct MonthShown {
        int year;
        int month;
    };

    MonthShown Month() const
    {
        // The year is in the high word and the month in the low one: 0x07E80006 is June 2024.
        const LRESULT packed = SendMessageW(window(), LMV_GETMONTH, 0, 0);
        return {HIWORD(packed), LOWORD(packed)};
    }

    long DayCount() const
    {
        const MonthShown month = Month();
        return DaysInMonth(month.year, month.month);
    }

    // False for CHILDID_SELF, which is 0. The upper limit moves with the month shown, so an id of
    // 31 stops being valid when the view turns to a shorter month.
    bool IsDay(long id) const { return id >= 1 && id <= DayCount(); }

    long Selected() const { return static_cast<long>(SendMessageW(window(), LMV_GETSELDAY, 0, 0)); }
};

}  // namespace

win32::AccessibleObject *CreateLunarMonthAccessible(HWND view)
{
    // The pointer is handed to the caller; this function keeps no copy.
    return new LunarMonthAccessible(view);
}

}  // namespace tvdesk
