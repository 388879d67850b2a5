#include "key_table.h"

namespace tvdesk {

namespace {

bool InPlace(KeyPlace place, const KeySituation &situation)
{
    switch (place) {
    case KeyPlace::Anywhere:
        return true;
    case KeyPlace::FullScreen:
        return situation.fullScreen;
    case KeyPlace::ToolsPanel:
        return !situation.playerShown;
    case KeyPlace::Player:
        return situation.playerShown;
    case KeyPlace::OnButton:
        return (situation.control & kControlPushButton) != 0;
    case KeyPlace::WithList:
        return situation.listLoaded;
    }
    return false;
}

bool AsksControl(const WindowKey &row)
{
    return row.yieldsTo != kControlPlain || row.place == KeyPlace::OnButton;
}

}  // namespace

bool ChordMatches(const KeyChord &chord, const KeyPress &press)
{
    const unsigned last = chord.lastKey ? chord.lastKey : chord.key;
    if (press.key < chord.key || press.key > last)
        return false;
    return (press.modifiers & ~chord.ignored) == (chord.modifiers & ~chord.ignored);
}

bool KeyAsksControl(const WindowKeyTable &table, KeyStage stage, const KeyPress &press)
{
    for (std::size_t i = 0; i < table.count; ++i) {
        const WindowKey &row = table.rows[i];
        if (row.stage == stage && ChordMatches(row.chord, press) && AsksControl(row))
            return true;
    }
    return false;
}

const WindowKey *FindWindowKey(const WindowKeyTable &table, KeyStage stage, const KeyPress &press,
                               const KeySituation &situation)
{
    for (std::size_t i = 0; i < table.count; ++i) {
        const WindowKey &row = table.rows[i];
        if (row.stage == stage && ChordMatches(row.chord, press) && InPlace(row.place, situation) &&
            !(situation.control & row.yieldsTo))
            return &row;
    }
    return nullptr;
}

bool KeyRunsCommand(const WindowKey &row, const KeyPress &press)
{
    return row.repeat == KeyRepeat::Each || !press.repeat;
}

}  // namespace tvdesk
