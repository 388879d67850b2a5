// Stands in for the ExecWB method of the real WebBrowser control for as
// long as it lives: each optical zoom asked of any control in this process
// is recorded, then the control's own method runs. One at a time.
#pragma once

#include <windows.h>

#include <exdisp.h>

#include <vector>

class ZoomRecorder {
public:
    explicit ZoomRecorder(IWebBrowser2 *browser);
    ~ZoomRecorder();
    ZoomRecorder(const ZoomRecorder &) = delete;
    ZoomRecorder &operator=(const ZoomRecorder &) = delete;

    bool active() const { return slot_ != nullptr; }
    // The zoom of each call, in per cent, in order; the prompt option with each.
    std::vector<LONG> zooms;
    std::vector<DWORD> options;

private:
    using ExecWbMethod = HRESULT(STDMETHODCALLTYPE *)(IWebBrowser2 *, OLECMDID, OLECMDEXECOPT, VARIANT *,
                                                       VARIANT *);
    static HRESULT STDMETHODCALLTYPE Record(IWebBrowser2 *browser, OLECMDID command, OLECMDEXECOPT option,
                                            VARIANT *in, VARIANT *out);

    static ZoomRecorder *current_;
    void **slot_ = nullptr;
    ExecWbMethod original_ = nullptr;
};
