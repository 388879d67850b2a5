/*
 * Swaps one entry of the browser object's method table for Record, which notes optical zooms and
 * forwards calls through the saved pointer; the destructor writes that pointer back.
 */
#include "zoom_recorder.h"

#include <cstddef>

#include "import_patch.h"

extern "C" std::size_t ExecWbSlot(void);

ZoomRecorder *ZoomRecorder::current_ = nullptr;

ZoomRecorder::ZoomRecorder(IWebBrowser2 *browser)
{
    // With a null browser or another recorder installed, slot_ stays null, so the destructor
    // leaves the table alone.
    if (!browser || current_)
        return;
    void **table = *reinterpret_cast<void ***>(browser);
    void **slot = table + ExecWbSlot();
    original_ = reinterpret_cast<ExecWbMethod>(*slot);
    if (!WriteSlot(slot, reinterpret_cast<void *>(&ZoomRecorder::Record)))
        return;
    slot_ = slot;
    current_ = this;
}

ZoomRecorder::~ZoomRecorder()
{
    if (!slot_)
        return;
    WriteSlot(slot_, reinterpret_cast<void *>(original_));
    current_ = nullptr;
}

HRESULT STDMETHODCALLTYPE ZoomRecorder::Record(IWebBrowser2 *browser, OLECMDID command, OLECMDEXECOPT option,
                                               VARIANT *in, VARIANT *out)
{
    if (!current_)
        return E_UNEXPECTED;
    if (command == OLECMDID_OPTICAL_ZOOM) {
        // A missing or non-VT_I4 argument becomes -1, keeping both vectors equal in length.
        current_->zooms.push_back(in && in->vt == VT_I4 ? in->lVal : -1);
        current_->options.push_back(static_cast<DWORD>(option));
    }
    return current_->original_(browser, command, option, in, out);
}
