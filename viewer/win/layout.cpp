#include "layout.h"

#include "display_scale.h"
#include "element_ids.h"

namespace tvdesk {

namespace {

// The platform's usual face for Chinese user-interface text (the system's
// message font, Tahoma under Wine, has no Chinese glyphs).
constexpr FontDescription kDefaultFont = {L"宋体", 12, false, false, GB2312_CHARSET};
// The same for the date panel, sized by its line cell as 宋体 itself is: the
// panel's seven lines then fit its 88 pixels with faces of taller line
// spacing too.
constexpr FontDescription kPanelFont = {L"宋体", 12, false, true, GB2312_CHARSET};
constexpr FontDescription kSongti12Bold = {L"宋体", 12, true, false, GB2312_CHARSET};
constexpr FontDescription kSongti15Bold = {L"宋体", 15, true, false, GB2312_CHARSET};
constexpr FontDescription kSongti16Bold = {L"宋体", 16, true, false, GB2312_CHARSET};
constexpr FontDescription kKaiti24Bold = {L"楷体_GB2312", 24, true, false, GB2312_CHARSET};
constexpr FontDescription kArialBlack21 = {L"Arial Black", 21, false, false, ANSI_CHARSET};

constexpr ElementKind Label = ElementKind::Label;
constexpr ElementKind Transparent = ElementKind::TransparentLabel;
constexpr ElementKind Picture = ElementKind::Picture;
constexpr ElementKind Browser = ElementKind::BrowserBox;
constexpr ElementKind Calendar = ElementKind::LunarCalendar;
constexpr ElementKind Button = ElementKind::Button;
constexpr ElementKind Edit = ElementKind::EditBox;
constexpr ElementKind DateBox = ElementKind::DateBox;

constexpr COLORREF None = kNoColour;

}  // namespace

const LayoutElement kLayout[] = {
    // Player area, over the tools panel.
    {"标签1", kLabel1, Label, 8, 8, 168, 20, L"QTVN 网络电视 V1.0", RGB(0xFF, 0xFF, 0x00), None, kDefaultFont, false, false},
    {"封面", kCover, Picture, 0, 0, 504, 420, L"", None, None, kDefaultFont, false, false},
    {"超文本浏览框1", kBrowserBox1, Browser, 0, 0, 504, 420, L"", None, None, kDefaultFont, false, false},
    {"农历月历1", kLunarCalendar1, Calendar, 72, 64, 365, 262, L"", None, None, kDefaultFont, false, false},

    // Tools panel.
    {"透明标签3", kTransparentLabel3, Transparent, 24, 16, 80, 24, L"电脑将于", RGB(0xFF, 0xFF, 0x00), None, kSongti16Bold, false, false},
    {"日期框1", kDateBox1, DateBox, 104, 16, 152, 24, L"", None, None, kSongti16Bold, false, false},
    {"编辑框1", kEditBox1, Edit, 272, 16, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"透明标签4", kTransparentLabel4, Transparent, 296, 16, 25, 24, L"时", RGB(0xFF, 0x00, 0x00), None, kSongti16Bold, false, false},
    {"编辑框2", kEditBox2, Edit, 320, 16, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"透明标签5", kTransparentLabel5, Transparent, 344, 16, 25, 24, L"分", RGB(0x00, 0xFF, 0x00), None, kSongti16Bold, false, false},
    {"编辑框3", kEditBox3, Edit, 368, 16, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"透明标签6", kTransparentLabel6, Transparent, 392, 16, 86, 24, L"秒·关 机", RGB(0x00, 0x00, 0xFF), None, kSongti16Bold, false, false},
    {"定时状态", kShutdownStatus, Transparent, 24, 42, 456, 18, L"", RGB(0xFF, 0xFF, 0x00), None, kSongti12Bold, false, false},
    {"透明标签7", kTransparentLabel7, Transparent, 136, 128, 236, 45, L"七 星 彩 选 号 机", RGB(0x80, 0x00, 0x80), None, kKaiti24Bold, false, false},
    {"编辑框4", kEditBox4, Edit, 144, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"编辑框5", kEditBox5, Edit, 176, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"编辑框6", kEditBox6, Edit, 208, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"编辑框7", kEditBox7, Edit, 240, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"编辑框8", kEditBox8, Edit, 272, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"编辑框9", kEditBox9, Edit, 304, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"编辑框10", kEditBox10, Edit, 336, 184, 25, 24, L"", None, None, kSongti12Bold, false, false},
    {"按钮31", kButton31, Button, 144, 224, 218, 30, L" 幸    运     开    始 ", None, None, kDefaultFont, false, false},
    // Broken where the 100 % button breaks them: at other scales the
    // platform's unscaled margins would break them mid-word.
    {"按钮27", kButton27, Button, 24, 176, 40, 40, L"财富\n软件", None, None, kDefaultFont, true, false},
    {"按钮28", kButton28, Button, 448, 176, 40, 40, L"回到\n电视", None, None, kDefaultFont, true, false},
    {"按钮30", kButton30, Button, 264, 296, 77, 23, L"农历系统", None, None, kDefaultFont, false, false},

    // Right column.
    {"透明标签2", kTransparentLabel2, Transparent, 504, 16, 165, 20, L"频道选择", RGB(0xFF, 0x00, 0x80), None, kSongti15Bold, false, true},
    {"按钮1", kButton1, Button, 520, 48, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮2", kButton2, Button, 520, 72, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮3", kButton3, Button, 520, 96, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮4", kButton4, Button, 520, 120, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮6", kButton6, Button, 520, 168, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮7", kButton7, Button, 520, 192, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮8", kButton8, Button, 520, 216, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮9", kButton9, Button, 520, 240, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮10", kButton10, Button, 592, 48, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮11", kButton11, Button, 592, 72, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮12", kButton12, Button, 592, 96, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮13", kButton13, Button, 592, 120, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮14", kButton14, Button, 592, 144, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮15", kButton15, Button, 592, 168, 64, 23, nullptr, None, None, kDefaultFont, false, false},
    {"按钮17", kButton17, Button, 592, 216, 64, 23, L"↓更多↑", None, None, kDefaultFont, false, false},
    {"按钮18", kButton18, Button, 592, 240, 64, 23, L"〓变形〓", None, None, kDefaultFont, false, false},
    {"time", kTime, Label, 512, 288, 150, 25, L"", RGB(0x00, 0xFF, 0x00), RGB(0x00, 0x00, 0x00), kArialBlack21, false, false},
    {"日期", kDate, Transparent, 512, 320, 150, 88, L"", RGB(0xFF, 0x00, 0x00), None, kPanelFont, true, false},
};

const std::size_t kLayoutCount = sizeof(kLayout) / sizeof(kLayout[0]);

const LayoutElement *FindElement(int id)
{
    for (const LayoutElement &element : kLayout)
        if (element.id == id)
            return &element;
    return nullptr;
}

RECT ElementPlace(const LayoutElement &element, int dpi)
{
    return RECT{ScaleForDpi(element.x, dpi), ScaleForDpi(element.y, dpi), ScaleForDpi(element.x + element.width, dpi),
                ScaleForDpi(element.y + element.height, dpi)};
}

SIZE ClientSize(int dpi)
{
    return SIZE{ScaleForDpi(kClientWidth, dpi), ScaleForDpi(kClientHeight, dpi)};
}

POINT WindowPlace(int dpi)
{
    return POINT{ScaleForDpi(kWindowLeft, dpi), ScaleForDpi(kWindowTop, dpi)};
}

}  // namespace tvdesk
