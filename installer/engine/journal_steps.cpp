#include "journal_steps.h"

#include "journal_file.h"
#include "wide_text.h"

#include <exception>

namespace plugsetup {

namespace {

// A decimal number as the journal writes it.
bool ParseNumber(const std::string &text, DWORD &value)
{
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
    why = L"is of no known kind";
    return false;
}

// A file directly in "tv" that a step of this journal wrote.
bool IsCarriedComponent(const JournalPlaces &places, const std::vector<JournalStep> &steps, const std::wstring &path)
{
    if (path.size() <= places.tv.size() || path.find(L'\\', places.tv.size()) != std::wstring::npos)
        return false;
    return FileStepFor(steps, path) != nullptr;
}

}  // namespace

const JournalStep *FileStepFor(const std::vector<JournalStep> &steps, const std::wstring &path)
{
    for (const JournalStep &step : steps) {
        if (step.kind == RecordKind::File && SamePath(step.path, path))
            return &step;
    }
    return nullptr;
}

std::vector<JournalStep> StepsOf(const JournalPlaces &places, const std::vector<JournalRecord> &records,
                                 std::vector<std::wstring> &refusals)
{
    std::vector<JournalStep> steps;
    for (size_t i = 0; i < records.size(); ++i) {
        JournalStep step;
        std::wstring why;
        bool understood = false;
        // A record read back that trips any check below is refused like
        // one naming another place: nothing of it is acted on.
        try {
            understood = ToStep(places, records[i], step, why);
        } catch (const std::exception &error) {
            why = L"cannot be understood (" + win32::Utf8ToWide(error.what()) + L")";
        }
        if (understood)
            steps.push_back(std::move(step));
        else
            refusals.push_back(L"the verified record " + std::to_wstring(i + 1) + L" " + why + L": not acted on");
    }
    for (auto step = steps.begin(); step != steps.end();) {
        if (step->kind == RecordKind::Register && !IsCarriedComponent(places, steps, step->path)) {
            refusals.push_back(L"a record names the library " + step->path +
                               L", which is not a component this run carried: it is not loaded");
            step = steps.erase(step);
        } else {
            ++step;
        }
    }
    return steps;
}

}  // namespace plugsetup
