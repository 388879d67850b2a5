// Every channel row composes the address its page expects: each of the
// broadcaster's rows, in button and menu order, against its whole address
// written out by hand (with this build's hosts and tracking codes), so that a
// wrong row, form, order or character shows as the one address that differs.
#include "channel_address.h"
#include "channel_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace {

using tvdesk::AddressForm;
using tvdesk::ChannelAddress;
using tvdesk::ChannelEntry;

struct ExpectedRow {
    const char *trigger;
    const char *caption;
    const char *address;
};

const ExpectedRow kExpectedButtons[] = {
    {"按钮1", "QTVN-1",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn1&logo=f&wrating=860001-0000000101"},
    {"按钮2", "QTVN-2",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn2&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn2&logo=f&wrating=860001-0000000102"},
    {"按钮3", "QTVN-3",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_c3&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn3&logo=f&wrating=860001-0000000103"},
    {"按钮4", "QTVN-4",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn4&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn4&logo=f&wrating=860001-0000000104"},
    {"按钮6", "QTVN-6",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn6&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn6&logo=f&wrating=860001-0000000106"},
    {"按钮7", "QTVN-7",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn7&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn7&logo=f&wrating=860001-0000000107"},
    {"按钮8", "QTVN-8",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn8&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn8&logo=f&wrating=860001-0000000108"},
    {"按钮9", "QTVN-9",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn9&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn9&logo=f&wrating=860001-0000000109"},
    {"按钮10", "QTVN-10",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn10&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn10&logo=f&wrating=860001-0000000110"},
    {"按钮11", "QTVN-11",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn11&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn11&logo=f&wrating=860001-0000000111"},
    {"按钮12", "QTVN-12",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn12&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn12&logo=f&wrating=860001-0000000112"},
    {"按钮13", "QTVN-新闻",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvnnews&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvnnews&logo=f&wrating=860001-0000000113"},
    {"按钮14", "QTVN-少儿",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvnkids&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvnchild&logo=f&wrating=860001-0000000114"},
    {"按钮15", "QTVN-音乐",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvnmusic&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvnmusic&logo=f&wrating=860001-0000000115"},
};

const ExpectedRow kExpectedRegional[] = {
    {"地方卫视", "北京卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdbeijing&&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdqtvnbjws&logo=f&wrating=860002-0000000201"},
    {"地方卫视", "安徽卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdanhui&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdanhui"},
    {"地方卫视", "重庆卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdchongqing&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdchongqing"},
    {"地方卫视", "东方卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdshanghaikatong&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdshanghaikatong"},
    {"地方卫视", "东南卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hddongnan&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hddongnan"},
    {"地方卫视", "甘肃卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdgansu&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdgansu"},
    {"地方卫视", "广东卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdguangdong&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdguangdong"},
    {"地方卫视", "广西卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdguangxi&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdguangxi"},
    {"地方卫视", "贵州卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdguizhou&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdguizhou"},
    {"地方卫视", "河北卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdhebei&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdhebei"},
    {"地方卫视", "河南卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdhenan&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdhenan"},
    {"地方卫视", "黑龙卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdheilongjiang&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdheilongjiang"},
    {"地方卫视", "湖北卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdhubei&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdhubei"},
    {"地方卫视", "吉林卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdjilin&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdjilin"},
    {"地方卫视", "江苏卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdjiangsu&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=jiangsu"},
    {"地方卫视", "江西卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdjiangxi&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdjiangxi"},
    {"地方卫视", "辽宁卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdliaoning&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdliaoning"},
    {"地方卫视", "旅游卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdlvyou&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdlvyou"},
    {"地方卫视", "内蒙卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdneimeng&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdneimeng"},
    {"地方卫视", "宁夏卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdningxia&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdningxia"},
    {"地方卫视", "青海卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdqinghai&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdqinghai"},
    {"地方卫视", "山东卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdshandong&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=shandong"},
    {"地方卫视", "山西卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdshan-xi&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=shan-xi"},
    {"地方卫视", "陕西卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdshanvxi&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdshanvxi"},
    {"地方卫视", "四川卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdsichuan&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdsichuan"},
    {"地方卫视", "天津卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdtianjin&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdtianjin"},
    {"地方卫视", "西藏卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdxizang2&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdxizang2"},
    {"地方卫视", "厦门卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_xiamenweishi&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=xiamenweishi"},
    {"地方卫视", "新疆卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdxinjiang&width=480&height=384"
     "&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=xinjiang&logo=f"},
    {"地方卫视", "云南卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdyunnan&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdyunnan"},
    {"地方卫视", "浙江卫视",
     "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdzhejiang&width=480&height=384"
     "&logo=f&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=hdzhejiang"},
};

void CheckRows(const ChannelEntry *entries, const ExpectedRow *expected, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const ChannelEntry &entry = entries[i];
        const ExpectedRow &row = expected[i];
        SCOPED_TRACE(row.caption);
        EXPECT_STREQ(entry.trigger, row.trigger);
        EXPECT_STREQ(entry.caption, row.caption);
        EXPECT_EQ(ChannelAddress(entry), row.address);
    }
}

TEST(ChannelTable, ButtonRowsComposeTheirAddresses)
{
    ASSERT_EQ(std::size(kExpectedButtons), tvdesk::kButtonChannelCount);
    CheckRows(tvdesk::kButtonChannels, kExpectedButtons, tvdesk::kButtonChannelCount);
}

TEST(ChannelTable, RegionalMenuEntriesComposeTheirAddressesInMenuOrder)
{
    ASSERT_EQ(std::size(kExpectedRegional), tvdesk::kRegionalChannelCount);
    CheckRows(tvdesk::kRegionalChannels, kExpectedRegional, tvdesk::kRegionalChannelCount);
}

TEST(ChannelTable, EveryFormAChannelHasItsOwnTrackingCode)
{
    std::set<std::string> codes;
    size_t formA = 0;
    auto collect = [&](const ChannelEntry *entries, size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (entries[i].form == AddressForm::A) {
                ++formA;
                codes.insert(entries[i].trackingCode);
            }
    };
    collect(tvdesk::kButtonChannels, tvdesk::kButtonChannelCount);
    collect(tvdesk::kRegionalChannels, tvdesk::kRegionalChannelCount);
    EXPECT_EQ(formA, 15u);
    EXPECT_EQ(codes.size(), formA);
}

TEST(ChannelTable, FindsButtonRowsByElementName)
{
    const ChannelEntry *kids = tvdesk::FindButtonChannel("按钮14");
    ASSERT_NE(kids, nullptr);
    EXPECT_STREQ(kids->caption, "QTVN-少儿");
    EXPECT_EQ(tvdesk::FindButtonChannel("按钮5"), nullptr);
    EXPECT_EQ(tvdesk::FindButtonChannel("按钮17"), nullptr);
}

// The irregular rows and the three query shapes, written out in full.
TEST(ChannelAddress, IrregularRowsReadExactly)
{
    const std::string page = "http://live.qtvn.example/qtvnwebplay/qtvnplayer.html";
    struct Case {
        const ChannelEntry &entry;
        std::string address;
    } cases[] = {
        {*tvdesk::FindButtonChannel("按钮3"),
         page + "?channel=qtvn_p2p_c3&&width=480&height=384&ad_local=ads.qtvn.example/aamsz=live_ads/"
                "keyword=qtvn3&logo=f&wrating=860001-0000000103"},
        {*tvdesk::FindButtonChannel("按钮14"),
         page + "?channel=qtvn_p2p_qtvnkids&&width=480&height=384&ad_local=ads.qtvn.example/aamsz="
                "live_ads/keyword=qtvnchild&logo=f&wrating=860001-0000000114"},
        {tvdesk::kRegionalChannels[0],
         page + "?channel=qtvn_p2p_hdbeijing&&width=480&height=384&ad_local=ads.qtvn.example/aamsz="
                "live_ads/keyword=hdqtvnbjws&logo=f&wrating=860002-0000000201"},
        {tvdesk::kRegionalChannels[1],
         page + "?channel=qtvn_p2p_hdanhui&width=480&height=384&logo=f&ad_local=ads.qtvn.example/"
                "aamsz=live_ads/keyword=hdanhui"},
        {tvdesk::kRegionalChannels[28],
         page + "?channel=qtvn_p2p_hdxinjiang&width=480&height=384&ad_local=ads.qtvn.example/"
                "aamsz=live_ads/keyword=xinjiang&logo=f"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChannelAddress(c.entry), c.address) << c.entry.caption;
}

}  // namespace
