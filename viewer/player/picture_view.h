// The picture in the player's window: each decoded frame scaled by swscale to
// exactly the size it takes in the window (its aspect ratio kept, black bars
// around) and drawn 1:1 as a 32-bit DIB with GDI, so that it is sharp at
// every size. The video thread presents frames; the window's thread paints
// the last one again (WM_PAINT), scaled anew after a change of size.
#pragma once

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "ffmpeg_owners.h"
#include "picture_geometry.h"

class PictureView {
public:
    explicit PictureView(HWND window);
    PictureView(const PictureView &) = delete;
    PictureView &operator=(const PictureView &) = delete;

    // From the video thread: keeps `frame` and draws it now (when the window
    // has a size); false when it could not be scaled.
    bool Present(const AVFrame *frame);
    // From the window's thread, for WM_PAINT.
    void Paint(HDC dc);
    // Forgets the picture: the window turns black.
    void Clear();

private:
    bool ScaleLocked(PictureSize area);
    void DrawLocked(HDC dc, PictureSize area);
    PictureSize ClientSize() const;

    HWND window_;
    std::mutex mutex_;
    FrameOwner last_;
    ScalerOwner scaler_;
    std::vector<std::uint32_t> pixels_;  // BGRX rows, top row first
    PictureRect placed_ = {0, 0, 0, 0};
    PictureSize scaledFor_ = {0, 0};
};
