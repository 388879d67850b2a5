#include "channel_table.h"

#include <cstring>

#include "viewer_config.h"

namespace tvdesk {

using config::kTrackingBeijing;
using config::kTrackingQtvn1;
using config::kTrackingQtvn10;
using config::kTrackingQtvn11;
using config::kTrackingQtvn12;
using config::kTrackingQtvn2;
using config::kTrackingQtvn3;
using config::kTrackingQtvn4;
using config::kTrackingQtvn6;
using config::kTrackingQtvn7;
using config::kTrackingQtvn8;
using config::kTrackingQtvn9;
using config::kTrackingQtvnKids;
using config::kTrackingQtvnMusic;
using config::kTrackingQtvnNews;

constexpr AddressForm A = AddressForm::A;
constexpr AddressForm B = AddressForm::B;
constexpr AddressForm C = AddressForm::C;

// "QTVN-3" and "QTVN-少儿" break the naming pattern on purpose: the broadcaster
// publishes them under these names.
const ChannelEntry kButtonChannels[kButtonChannelCount] = {
    {"按钮1", "QTVN-1", A, "qtvn_p2p_qtvn1", "qtvn1", kTrackingQtvn1},
    {"按钮2", "QTVN-2", A, "qtvn_p2p_qtvn2", "qtvn2", kTrackingQtvn2},
    {"按钮3", "QTVN-3", A, "qtvn_p2p_c3", "qtvn3", kTrackingQtvn3},
    {"按钮4", "QTVN-4", A, "qtvn_p2p_qtvn4", "qtvn4", kTrackingQtvn4},
    {"按钮6", "QTVN-6", A, "qtvn_p2p_qtvn6", "qtvn6", kTrackingQtvn6},
    {"按钮7", "QTVN-7", A, "qtvn_p2p_qtvn7", "qtvn7", kTrackingQtvn7},
    {"按钮8", "QTVN-8", A, "qtvn_p2p_qtvn8", "qtvn8", kTrackingQtvn8},
    {"按钮9", "QTVN-9", A, "qtvn_p2p_qtvn9", "qtvn9", kTrackingQtvn9},
    {"按钮10", "QTVN-10", A, "qtvn_p2p_qtvn10", "qtvn10", kTrackingQtvn10},
    {"按钮11", "QTVN-11", A, "qtvn_p2p_qtvn11", "qtvn11", kTrackingQtvn11},
    {"按钮12", "QTVN-12", A, "qtvn_p2p_qtvn12", "qtvn12", kTrackingQtvn12},
    {"按钮13", "QTVN-新闻", A, "qtvn_p2p_qtvnnews", "qtvnnews", kTrackingQtvnNews},
    {"按钮14", "QTVN-少儿", A, "qtvn_p2p_qtvnkids", "qtvnchild", kTrackingQtvnKids},
    {"按钮15", "QTVN-音乐", A, "qtvn_p2p_qtvnmusic", "qtvnmusic", kTrackingQtvnMusic},
};

// Channel and keyword differ in places ("hdshandong" / "shandong"); each is
// used exactly as the broadcaster names it.
const ChannelEntry kRegionalChannels[kRegionalChannelCount] = {
    {kRegionalMenuName, "北京卫视", A, "qtvn_p2p_hdbeijing", "hdqtvnbjws", kTrackingBeijing},
    {kRegionalMenuName, "安徽卫视", B, "qtvn_p2p_hdanhui", "hdanhui", nullptr},
    {kRegionalMenuName, "重庆卫视", B, "qtvn_p2p_hdchongqing", "hdchongqing", nullptr},
    {kRegionalMenuName, "东方卫视", B, "qtvn_p2p_hdshanghaikatong", "hdshanghaikatong", nullptr},
    {kRegionalMenuName, "东南卫视", B, "qtvn_p2p_hddongnan", "hddongnan", nullptr},
    {kRegionalMenuName, "甘肃卫视", B, "qtvn_p2p_hdgansu", "hdgansu", nullptr},
    {kRegionalMenuName, "广东卫视", B, "qtvn_p2p_hdguangdong", "hdguangdong", nullptr},
    {kRegionalMenuName, "广西卫视", B, "qtvn_p2p_hdguangxi", "hdguangxi", nullptr},
    {kRegionalMenuName, "贵州卫视", B, "qtvn_p2p_hdguizhou", "hdguizhou", nullptr},
    {kRegionalMenuName, "河北卫视", B, "qtvn_p2p_hdhebei", "hdhebei", nullptr},
    {kRegionalMenuName, "河南卫视", B, "qtvn_p2p_hdhenan", "hdhenan", nullptr},
    {kRegionalMenuName, "黑龙卫视", B, "qtvn_p2p_hdheilongjiang", "hdheilongjiang", nullptr},
    {kRegionalMenuName, "湖北卫视", B, "qtvn_p2p_hdhubei", "hdhubei", nullptr},
    {kRegionalMenuName, "吉林卫视", B, "qtvn_p2p_hdjilin", "hdjilin", nullptr},
    {kRegionalMenuName, "江苏卫视", B, "qtvn_p2p_hdjiangsu", "jiangsu", nullptr},
    {kRegionalMenuName, "江西卫视", B, "qtvn_p2p_hdjiangxi", "hdjiangxi", nullptr},
    {kRegionalMenuName, "辽宁卫视", B, "qtvn_p2p_hdliaoning", "hdliaoning", nullptr},
    {kRegionalMenuName, "旅游卫视", B, "qtvn_p2p_hdlvyou", "hdlvyou", nullptr},
    {kRegionalMenuName, "内蒙卫视", B, "qtvn_p2p_hdneimeng", "hdneimeng", nullptr},
    {kRegionalMenuName, "宁夏卫视", B, "qtvn_p2p_hdningxia", "hdningxia", nullptr},
    {kRegionalMenuName, "青海卫视", B, "qtvn_p2p_hdqinghai", "hdqinghai", nullptr},
    {kRegionalMenuName, "山东卫视", B, "qtvn_p2p_hdshandong", "shandong", nullptr},
    {kRegionalMenuName, "山西卫视", B, "qtvn_p2p_hdshan-xi", "shan-xi", nullptr},
    {kRegionalMenuName, "陕西卫视", B, "qtvn_p2p_hdshanvxi", "hdshanvxi", nullptr},
    {kRegionalMenuName, "四川卫视", B, "qtvn_p2p_hdsichuan", "hdsichuan", nullptr},
    {kRegionalMenuName, "天津卫视", B, "qtvn_p2p_hdtianjin", "hdtianjin", nullptr},
    {kRegionalMenuName, "西藏卫视", B, "qtvn_p2p_hdxizang2", "hdxizang2", nullptr},
    {kRegionalMenuName, "厦门卫视", B, "qtvn_p2p_xiamenweishi", "xiamenweishi", nullptr},
    {kRegionalMenuName, "新疆卫视", C, "qtvn_p2p_hdxinjiang", "xinjiang", nullptr},
    {kRegionalMenuName, "云南卫视", B, "qtvn_p2p_hdyunnan", "hdyunnan", nullptr},
    {kRegionalMenuName, "浙江卫视", B, "qtvn_p2p_hdzhejiang", "hdzhejiang", nullptr},
};

const ChannelEntry *FindButtonChannel(const char *elementName)
{
    for (const ChannelEntry &entry : kButtonChannels)
        if (std::strcmp(entry.trigger, elementName) == 0)
            return &entry;
    return nullptr;
}

}  // namespace tvdesk
