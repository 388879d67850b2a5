// The verified records of a journal as the steps a rollback acts on: every
// path in full form and inside the places a record of its kind may name,
// every value and number read. A record that fails a check is no step.
#pragma once

#include "entry_snapshot.h"
#include "journal_format.h"
#include "journal_places.h"

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace plugsetup {

struct JournalStep {
    RecordKind kind;
    // Folder, File (its target), Register.
    std::wstring path;
    // File: the backup of the previous content; empty for none.
    std::wstring backup;
    // Value.
    EntryValue value;
    // Entry: there was one, and how many Value records hold its values.
    bool existed = false;
    DWORD count = 0;
};

// The steps in their order, and their File steps found by path in one
// look-up each.
class JournalSteps {
public:
    void Add(JournalStep step);
    const std::vector<JournalStep> &all() const { return steps_; }
    bool empty() const { return steps_.empty(); }

    // The first File step whose target is `path`, or null.
    const JournalStep *FileStepFor(const std::wstring &path) const;
    // The first File step for `path` that kept a previous file, or null.
    const JournalStep *BackedUpStepFor(const std::wstring &path) const;
    // The first File step whose backup is `backup`, or null.
    const JournalStep *StepOfBackup(const std::wstring &backup) const;

private:
    static const JournalStep *Find(const std::vector<JournalStep> &steps,
                                   const std::unordered_map<std::wstring, size_t> &index, const std::wstring &path);

    std::vector<JournalStep> steps_;
    // Path keys (PathKey) to positions in steps_.
    std::unordered_map<std::wstring, size_t> byTarget_;
    std::unordered_map<std::wstring, size_t> backedUpByTarget_;
    std::unordered_map<std::wstring, size_t> byBackup_;
};

// The steps of `records`, in their order. Each record left out is told in
// `refusals`, one line each: a path outside the places, a value that cannot
// be read, a library to (un)register that is not a file the run carried
// into "tv" (nothing else is ever loaded).
JournalSteps StepsOf(const JournalPlaces &places, const std::vector<JournalRecord> &records,
                     std::vector<std::wstring> &refusals);

}  // namespace plugsetup
