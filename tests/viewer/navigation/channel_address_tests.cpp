// Every channel row composes the address its page expects: the table against
// the broadcaster's list, each address taken apart parameter by parameter,
// and the three query shapes written out in full.
#include "channel_address.h"
#include "channel_table.h"
#include "viewer_config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tvdesk::AddressForm;
using tvdesk::ChannelAddress;
using tvdesk::ChannelEntry;

struct ExpectedRow {
    const char *trigger;
    const char *caption;
    AddressForm form;
    const char *channel;
    const char *keyword;
};

constexpr AddressForm A = AddressForm::A;
constexpr AddressForm B = AddressForm::B;
constexpr AddressForm C = AddressForm::C;

const ExpectedRow kExpectedButtons[] = {
    {"按钮1", "QTVN-1", A, "qtvn_p2p_qtvn1", "qtvn1"},
    {"按钮2", "QTVN-2", A, "qtvn_p2p_qtvn2", "qtvn2"},
    {"按钮3", "QTVN-3", A, "qtvn_p2p_c3", "qtvn3"},
    {"按钮4", "QTVN-4", A, "qtvn_p2p_qtvn4", "qtvn4"},
    {"按钮6", "QTVN-6", A, "qtvn_p2p_qtvn6", "qtvn6"},
    {"按钮7", "QTVN-7", A, "qtvn_p2p_qtvn7", "qtvn7"},
    {"按钮8", "QTVN-8", A, "qtvn_p2p_qtvn8", "qtvn8"},
    {"按钮9", "QTVN-9", A, "qtvn_p2p_qtvn9", "qtvn9"},
    {"按钮10", "QTVN-10", A, "qtvn_p2p_qtvn10", "qtvn10"},
    {"按钮11", "QTVN-11", A, "qtvn_p2p_qtvn11", "qtvn11"},
    {"按钮12", "QTVN-12", A, "qtvn_p2p_qtvn12", "qtvn12"},
    {"按钮13", "QTVN-新闻", A, "qtvn_p2p_qtvnnews", "qtvnnews"},
    {"按钮14", "QTVN-少儿", A, "qtvn_p2p_qtvnkids", "qtvnchild"},
    {"按钮15", "QTVN-音乐", A, "qtvn_p2p_qtvnmusic", "qtvnmusic"},
};

const ExpectedRow kExpectedRegional[] = {
    {"地方卫视", "北京卫视", A, "qtvn_p2p_hdbeijing", "hdqtvnbjws"},
    {"地方卫视", "安徽卫视", B, "qtvn_p2p_hdanhui", "hdanhui"},
    {"地方卫视", "重庆卫视", B, "qtvn_p2p_hdchongqing", "hdchongqing"},
    {"地方卫视", "东方卫视", B, "qtvn_p2p_hdshanghaikatong", "hdshanghaikatong"},
    {"地方卫视", "东南卫视", B, "qtvn_p2p_hddongnan", "hddongnan"},
    {"地方卫视", "甘肃卫视", B, "qtvn_p2p_hdgansu", "hdgansu"},
    {"地方卫视", "广东卫视", B, "qtvn_p2p_hdguangdong", "hdguangdong"},
    {"地方卫视", "广西卫视", B, "qtvn_p2p_hdguangxi", "hdguangxi"},
    {"地方卫视", "贵州卫视", B, "qtvn_p2p_hdguizhou", "hdguizhou"},
    {"地方卫视", "河北卫视", B, "qtvn_p2p_hdhebei", "hdhebei"},
    {"地方卫视", "河南卫视", B, "qtvn_p2p_hdhenan", "hdhenan"},
    {"地方卫视", "黑龙卫视", B, "qtvn_p2p_hdheilongjiang", "hdheilongjiang"},
    {"地方卫视", "湖北卫视", B, "qtvn_p2p_hdhubei", "hdhubei"},
    {"地方卫视", "吉林卫视", B, "qtvn_p2p_hdjilin", "hdjilin"},
    {"地方卫视", "江苏卫视", B, "qtvn_p2p_hdjiangsu", "jiangsu"},
    {"地方卫视", "江西卫视", B, "qtvn_p2p_hdjiangxi", "hdjiangxi"},
    {"地方卫视", "辽宁卫视", B, "qtvn_p2p_hdliaoning", "hdliaoning"},
    {"地方卫视", "旅游卫视", B, "qtvn_p2p_hdlvyou", "hdlvyou"},
    {"地方卫视", "内蒙卫视", B, "qtvn_p2p_hdneimeng", "hdneimeng"},
    {"地方卫视", "宁夏卫视", B, "qtvn_p2p_hdningxia", "hdningxia"},
    {"地方卫视", "青海卫视", B, "qtvn_p2p_hdqinghai", "hdqinghai"},
    {"地方卫视", "山东卫视", B, "qtvn_p2p_hdshandong", "shandong"},
    {"地方卫视", "山西卫视", B, "qtvn_p2p_hdshan-xi", "shan-xi"},
    {"地方卫视", "陕西卫视", B, "qtvn_p2p_hdshanvxi", "hdshanvxi"},
    {"地方卫视", "四川卫视", B, "qtvn_p2p_hdsichuan", "hdsichuan"},
    {"地方卫视", "天津卫视", B, "qtvn_p2p_hdtianjin", "hdtianjin"},
    {"地方卫视", "西藏卫视", B, "qtvn_p2p_hdxizang2", "hdxizang2"},
    {"地方卫视", "厦门卫视", B, "qtvn_p2p_xiamenweishi", "xiamenweishi"},
    {"地方卫视", "新疆卫视", C, "qtvn_p2p_hdxinjiang", "xinjiang"},
    {"地方卫视", "云南卫视", B, "qtvn_p2p_hdyunnan", "hdyunnan"},
    {"地方卫视", "浙江卫视", B, "qtvn_p2p_hdzhejiang", "hdzhejiang"},
};

using Query = std::vector<std::pair<std::string, std::string>>;

// Splits "http://HOST/PATH?k=v&k=v" at '&' only: the ad_local value keeps
// its own '/' and '=' characters.
void SplitAddress(const std::string &address, std::string &base, Query &query)
{
    size_t question = address.find('?');
    ASSERT_NE(question, std::string::npos) << address;
    base = address.substr(0, question);
    std::string rest = address.substr(question + 1);
    size_t start = 0;
    while (true) {
        size_t amp = rest.find('&', start);
        std::string part = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t eq = part.find('=');
        if (eq == std::string::npos)
            query.emplace_back(part, "");
        else
            query.emplace_back(part.substr(0, eq), part.substr(eq + 1));
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
}

Query ExpectedQuery(const ExpectedRow &row, const char *trackingCode)
{
    const std::string adLocal = std::string(tvdesk::config::kAdvertisingHost) +
                                "/aamsz=live_ads/keyword=" + row.keyword;
    switch (row.form) {
    case AddressForm::A:
        return {{"channel", row.channel}, {"", ""},           {"width", "480"},
                {"height", "384"},         {"ad_local", adLocal}, {"logo", "f"},
                {"wrating", trackingCode ? trackingCode : "(missing)"}};
    case AddressForm::B:
        return {{"channel", row.channel}, {"width", "480"}, {"height", "384"},
                {"logo", "f"},            {"ad_local", adLocal}};
    case AddressForm::C:
        return {{"channel", row.channel}, {"width", "480"},  {"height", "384"},
                {"ad_local", adLocal},    {"logo", "f"}};
    }
    return {};
}

void CheckRows(const ChannelEntry *entries, const ExpectedRow *expected, size_t count)
{
    const std::string base = std::string("http://") + tvdesk::config::kLivePlayerHost +
                             "/qtvnwebplay/qtvnplayer.html";
    for (size_t i = 0; i < count; ++i) {
        const ChannelEntry &entry = entries[i];
        const ExpectedRow &row = expected[i];
        SCOPED_TRACE(row.caption);
        EXPECT_STREQ(entry.trigger, row.trigger);
        EXPECT_STREQ(entry.caption, row.caption);
        EXPECT_EQ(entry.form, row.form);
        EXPECT_EQ(entry.trackingCode != nullptr, row.form == AddressForm::A);

        std::string address = ChannelAddress(entry);
        std::string gotBase;
        Query gotQuery;
        SplitAddress(address, gotBase, gotQuery);
        EXPECT_EQ(gotBase, base);
        EXPECT_EQ(gotQuery, ExpectedQuery(row, entry.trackingCode)) << address;
        EXPECT_EQ(address.find_first_of(" %\"<>"), std::string::npos) << address;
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
