/*
 * Keeps a reference to the last frame and a scaled copy of it, both guarded by one mutex because
 * presenting and painting come from different threads. A new frame is scaled and drawn at once; a
 * paint reuses the scaled pixels unless the window's size has changed since. The methods ending in
 * Locked expect the mutex to be held.
 */
#include "picture_view.h"

#include "gdi_objects.h"

PictureView::PictureView(HWND window) : window_(window), last_(av_frame_alloc()) {}

PictureSize PictureView::ClientSize() const
{
    RECT client = {};
    if (!GetClientRect(window_, &client))
        return {0, 0};
    return {client.right - client.left, client.bottom - client.top};
}

bool PictureView::ScaleLocked(PictureSize area)
{
    // Noted before anything can fail, so a failed scaling is not tried again at every paint of the
    // same size; the empty rectangle makes DrawLocked paint only black.
    scaledFor_ = area;
    placed_ = {0, 0, 0, 0};
    if (!last_ || !last_->data[0])
        return false;
    const PictureRect target = FitPicture({last_->width, last_->height}, last_->sample_aspect_ratio.num,
                                          last_->sample_aspect_ratio.den, area);
    if (target.width <= 0 || target.height <= 0)
        return false;
    // The old context is released into the call, which either returns it for unchanged parameters
    // or frees it and makes another; keeping ownership here would free it twice.
    scaler_.reset(sws_getCachedContext(scaler_.release(), last_->width, last_->height,
                                       static_cast<AVPixelFormat>(last_->format), target.width, target.height,
                                       AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler_)
        return false;
    pixels_.assign(static_cast<size_t>(target.width) * static_cast<size_t>(target.height), 0);
    uint8_t *planes[4] = {reinterpret_cast<uint8_t *>(pixels_.data()), nullptr, nullptr, nullptr};
    // Four bytes a pixel without padding, the row layout a 32-bit DIB has, so the buffer can be
    // drawn as it is.
    const int strides[4] = {target.width * 4, 0, 0, 0};
    if (sws_scale(scaler_.get(), last_->data, last_->linesize, 0, last_->height, planes, strides) != target.height)
        return false;
    placed_ = target;
    return true;
}

void PictureView::DrawLocked(HDC dc, PictureSize area)
{
    const PictureRect &p = placed_;
    if (p.width > 0 && p.height > 0) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = p.width;
        info.bmiHeader.biHeight = -p.height;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, p.x, p.y, static_cast<DWORD>(p.width), static_cast<DWORD>(p.height), 0, 0, 0,
                          static_cast<UINT>(p.height), pixels_.data(), &info, DIB_RGB_COLORS);
    }
    // Only the bars are filled, so that the picture does not flicker.
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Above, below, left, right. A 504x284 picture at y = 68 in 504x420 leaves rows 0 to 68 and
    // 352 to 420, with the side bars empty. With an empty rectangle the second bar covers the
    // whole area.
    const RECT bars[4] = {
        {0, 0, area.width, p.y},
        {0, p.y + p.height, area.width, area.height},
        {0, p.y, p.x, p.y + p.height},
        {p.x + p.width, p.y, area.width, p.y + p.height},
    };
    for (const RECT &bar : bars) {
        if (bar.right > bar.left && bar.bottom > bar.top)
            FillRect(dc, &bar, black);
    }
}

bool PictureView::Present(const AVFrame *frame)
{
    const PictureSize area = ClientSize();
    std::lock_guard<std::mutex> lock(mutex_);
    if (!last_)
        return false;
    av_frame_unref(last_.get());
    if (av_frame_ref(last_.get(), frame) < 0)
        return false;
    // A window not placed yet has nothing to draw in: the frame is kept for
    // the paint that follows its placing.
    if (area.width <= 0 || area.height <= 0) {
        // No real size matches this, so the next paint with an area scales the kept frame.
        scaledFor_ = {0, 0};
        return true;
    }
    const bool scaled = ScaleLocked(area);
    win32::WindowDc dc(window_);
    if (dc)
        DrawLocked(dc.get(), area);
    return scaled;
}

void PictureView::Paint(HDC dc)
{
    const PictureSize area = ClientSize();
    std::lock_guard<std::mutex> lock(mutex_);
    // Also true after Clear, where scaling finds no frame and the window is painted black.
    if (area.width != scaledFor_.width || area.height != scaledFor_.height)
        ScaleLocked(area);
    DrawLocked(dc, area);
}

void PictureView::Clear()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (last_)
            av_frame_unref(last_.get());
        pixels_.clear();
        placed_ = {0, 0, 0, 0};
        scaledFor_ = {0, 0};
    }
    // Called once the lock is released; no erase is asked for, since Paint covers the whole area
    // itself.
    InvalidateRect(window_, nullptr, FALSE);
}
