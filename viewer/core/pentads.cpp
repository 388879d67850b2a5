#include "pentads.h"

#include "date_time.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

// Three to a term, from 立春 on.
const char *const kPentadNames[kPentadCount] = {
    "东风解冻", "蛰虫始振", "鱼陟负冰",        // 立春
    "獭祭鱼", "候雁北", "草木萌动",            // 雨水
    "桃始华", "仓庚鸣", "鹰化为鸠",            // 惊蛰
    "玄鸟至", "雷乃发声", "始电",              // 春分
    "桐始华", "田鼠化为鴽", "虹始见",          // 清明
    "萍始生", "鸣鸠拂其羽", "戴胜降于桑",      // 谷雨
    "蝼蝈鸣", "蚯蚓出", "王瓜生",              // 立夏
    "苦菜秀", "靡草死", "麦秋至",              // 小满
    "螳螂生", "鵙始鸣", "反舌无声",            // 芒种
    "鹿角解", "蜩始鸣", "半夏生",              // 夏至
    "温风至", "蟋蟀居壁", "鹰始挚",            // 小暑
    "腐草为萤", "土润溽暑", "大雨时行",        // 大暑
    "凉风至", "白露降", "寒蝉鸣",              // 立秋
    "鹰乃祭鸟", "天地始肃", "禾乃登",          // 处暑
    "鸿雁来", "玄鸟归", "群鸟养羞",            // 白露
    "雷始收声", "蛰虫坯户", "水始涸",          // 秋分
    "鸿雁来宾", "雀入大水为蛤", "菊有黄华",    // 寒露
    "豺乃祭兽", "草木黄落", "蛰虫咸俯",        // 霜降
    "水始冰", "地始冻", "雉入大水为蜃",        // 立冬
    "虹藏不见", "天气上升地气下降", "闭塞而成冬",  // 小雪
    "鹖鴠不鸣", "虎始交", "荔挺出",            // 大雪
    "蚯蚓结", "麋角解", "水泉动",              // 冬至
    "雁北乡", "鹊始巢", "雉始雊",              // 小寒
    "鸡始乳", "征鸟厉疾", "水泽腹坚",          // 大寒
};

const char *const kPhaseNames[3] = {"初候", "二候", "三候"};

constexpr int kStartOfSpring = 2;  // 立春, the first term of the pentads' order
constexpr int kPentadDays = 5;

}  // namespace

Pentad PentadOn(int year, int month, int day)
{
    const TermInForce term = SolarTermInForce(year, month, day);
    if (!term.valid)
        return {false, -1, -1};
    const long long since = CivilDayNumber(year, month, day) - CivilDayNumber(term.year, term.month, term.day);
    const int phase = since < 2 * kPentadDays ? static_cast<int>(since / kPentadDays) : 2;
    return {true, term.index, phase};
}

const char *PentadName(const Pentad &pentad)
{
    if (!pentad.valid || pentad.term < 0 || pentad.term >= kSolarTermCount || pentad.phase < 0 || pentad.phase > 2)
        return "";
    const int fromSpring = (pentad.term - kStartOfSpring + kSolarTermCount) % kSolarTermCount;
    return kPentadNames[3 * fromSpring + pentad.phase];
}

const char *PentadPhaseName(int phase)
{
    return phase >= 0 && phase < 3 ? kPhaseNames[phase] : "";
}

std::string PentadText(int year, int month, int day)
{
    const Pentad pentad = PentadOn(year, month, day);
    if (!pentad.valid)
        return std::string();
    return std::string(SolarTermName(pentad.term)) + " " + PentadPhaseName(pentad.phase) + " " + PentadName(pentad);
}

}  // namespace tvdesk
