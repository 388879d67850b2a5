#include "shutdown_status.h"

namespace tvdesk {

namespace {

struct FieldRule {
    ShutdownField field;
    int highest;
    const char *invalid;  // the status line while the field is invalid
};

constexpr FieldRule kRules[] = {
    {ShutdownField::Hour, 23, "“时”须为 0–23 的数字，未定时"},
    {ShutdownField::Minute, 59, "“分”须为 0–59 的数字，未定时"},
    {ShutdownField::Second, 59, "“秒”须为 0–59 的数字，未定时"},
};

const FieldRule &RuleOf(ShutdownField field)
{
    for (const FieldRule &rule : kRules)
        if (rule.field == field)
            return rule;
    return kRules[0];
}

const std::string &TextOf(const ShutdownFields &fields, ShutdownField field)
{
    switch (field) {
    case ShutdownField::Hour: return fields.hour;
    case ShutdownField::Minute: return fields.minute;
    case ShutdownField::Second: return fields.second;
    }
    return fields.hour;
}

std::string TwoDigits(int value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// "M月D日 HH:MM:SS", the year in front when it is not that of `now`.
std::string MomentText(double moment, const CivilDateTime &now)
{
    const CivilDateTime at = FromDateTimeValue(moment);
    std::string text;
    if (at.year != now.year)
        text += std::to_string(at.year) + "年";
    return text + std::to_string(at.month) + "月" + std::to_string(at.day) + "日 " + TwoDigits(at.hour) + ":" +
           TwoDigits(at.minute) + ":" + TwoDigits(at.second);
}

}  // namespace

bool ShutdownFieldValid(ShutdownField field, const std::string &text)
{
    if (text.empty())
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > RuleOf(field).highest)
            return false;
    }
    return true;
}

std::string ShutdownStatusText(const ShutdownWatch &watch, const ShutdownFields &fields, const CivilDateTime &now)
{
    // The warning's word stands whatever the fields hold meanwhile.
    if (watch.stage == ShutdownStage::Warning)
        return MomentText(watch.moment, now) + " 即将关机";
    for (const FieldRule &rule : kRules)
        if (!ShutdownFieldValid(rule.field, TextOf(fields, rule.field)))
            return rule.invalid;
    switch (watch.stage) {
    case ShutdownStage::Armed: return "已定时 " + MomentText(watch.moment, now) + " 关机";
    case ShutdownStage::Cancelled: return "已取消，未定时";
    case ShutdownStage::Idle:
        if (ShutdownTextToDateTime(ComposeShutdownText(fields)) <= ClampDateTime(ToDateTimeValue(now)))
            return "时刻已过，未定时";
        break;
    case ShutdownStage::Untouched:
    case ShutdownStage::Settling:
    case ShutdownStage::Warning: break;
    }
    return "未定时";
}

}  // namespace tvdesk
