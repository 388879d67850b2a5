#include "journal_steps.h"

#include "journal_file.h"
#include "wide_text.h"

#include <exception>

namespace plugsetup {

namespace {

// A decimal number as the journal writes it.
bool ParseNumber(const std::string &text, DWORD &value)
{
    // Ten digits are enough for the largest DWORD, 4294967295, and keep the 64-bit sum from
    // overflowing. "4294967296" passes here too and is turned away by the range check after the
    // loop.
    if (text.empty() || text.size() > 10)
        return false;
    unsigned long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + unsigned(c - '0');
    }
    if (number > 0xFFFFFFFFull)
        return false;
    value = DWORD(number);
    return true;
}

// On failure `why` becomes the middle of a sentence: StepsOf puts "the verified record N" before
// it and "not acted on" behind it.
bool Place(const JournalPlaces &places, const std::string &field, PlaceKind kind, std::wstring &resolved,
           std::wstring &why)
{
    std::wstring path;
    if (!WideFromJournalField(field, path)) {
        why = L"holds a path that is no text";
        return false;
    }
    if (ResolvePlace(places, path, kind, resolved, why))
        return true;
    why = L"names " + path + L", which " + why;
    return false;
}

bool ToStep(const JournalPlaces &places, const JournalRecord &record, JournalStep &step, std::wstring &why)
{
    step.kind = record.kind;
    switch (record.kind) {
    case RecordKind::Folder:
        return Place(places, record.fields[0], PlaceKind::Folder, step.path, why);
    case RecordKind::File:
        // An empty second field is valid and leaves `backup` empty, for a file that had no
        // previous content kept. Only a backup that is named has to resolve.
        return Place(places, record.fields[0], PlaceKind::File, step.path, why) &&
               (record.fields[1].empty() || Place(places, record.fields[1], PlaceKind::Backup, step.backup, why));
    case RecordKind::Register:
        return Place(places, record.fields[0], PlaceKind::File, step.path, why);
    case RecordKind::Value:
        if (!WideFromJournalField(record.fields[0], step.value.name) ||
            !ParseNumber(record.fields[1], step.value.type)) {
            why = L"holds a value that cannot be read";
            return false;
        }
        step.value.data.assign(record.fields[2].begin(), record.fields[2].end());
        return true;
    case RecordKind::Entry:
        // Only "0" and "1" are accepted; other text is refused rather than read as "no entry".
        step.existed = record.fields[0] == "1";
        if ((record.fields[0] != "0" && !step.existed) || !ParseNumber(record.fields[1], step.count)) {
            why = L"holds an entry record that cannot be read";
            return false;
        }
        return true;
    case RecordKind::Begin:
    case RecordKind::Commit:
    case RecordKind::Finished:
        return true;
    }
    // The switch has no default, so a kind outside its cases ends up here and is refused.
    why = L"is of no known kind";
    return false;
}

// A file directly in "tv" that a step of this journal wrote.
bool IsCarriedComponent(const JournalPlaces &places, const PathSet &fileTargets, const std::wstring &path)
{
    if (path.size() <= places.tv.size() || path.find(L'\\', places.tv.size()) != std::wstring::npos)
        return false;
    return fileTargets.Contains(path);
}

}  // namespace

void JournalSteps::Add(JournalStep step)
{
    const size_t at = steps_.size();
    if (step.kind == RecordKind::File) {
        // emplace keeps the first step of each path.
        byTarget_.emplace(PathKey(step.path), at);
        if (!step.backup.empty()) {
            backedUpByTarget_.emplace(PathKey(step.path), at);
            byBackup_.emplace(PathKey(step.backup), at);
        }
    }
    steps_.push_back(std::move(step));
}

const JournalStep *JournalSteps::Find(const std::vector<JournalStep> &steps,
                                      const std::unordered_map<std::wstring, size_t> &index, const std::wstring &path)
{
    auto found = index.find(PathKey(path));
    return found == index.end() ? nullptr : &steps[found->second];
}

const JournalStep *JournalSteps::FileStepFor(const std::wstring &path) const
{
    return Find(steps_, byTarget_, path);
}

const JournalStep *JournalSteps::BackedUpStepFor(const std::wstring &path) const
{
    return Find(steps_, backedUpByTarget_, path);
}

const JournalStep *JournalSteps::StepOfBackup(const std::wstring &backup) const
{
    return Find(steps_, byBackup_, backup);
}

JournalSteps StepsOf(const JournalPlaces &places, const std::vector<JournalRecord> &records,
                     std::vector<std::wstring> &refusals)
{
    std::vector<JournalStep> understood;
    PathSet fileTargets;
    for (size_t i = 0; i < records.size(); ++i) {
        JournalStep step;
        std::wstring why;
        bool made = false;
        // A record read back that trips any check below is refused like
        // one naming another place: nothing of it is acted on.
        try {
            made = ToStep(places, records[i], step, why);
        } catch (const std::exception &error) {
            why = L"cannot be understood (" + win32::Utf8ToWide(error.what()) + L")";
        }
        if (!made) {
            refusals.push_back(L"the verified record " + std::to_wstring(i + 1) + L" " + why + L": not acted on");
            continue;
        }
        if (step.kind == RecordKind::File)
            fileTargets.Insert(step.path);
        understood.push_back(std::move(step));
    }
    JournalSteps steps;
    for (JournalStep &step : understood) {
        if (step.kind == RecordKind::Register && !IsCarriedComponent(places, fileTargets, step.path)) {
            refusals.push_back(L"a record names the library " + step.path +
                               L", which is not a component this run carried: it is not loaded");
            continue;
        }
        steps.Add(std::move(step));
    }
    return steps;
}

}  // namespace plugsetup
