#pragma once
// The unit table and the report files: naming every file of a run from the
// input name and the engine directory, opening and closing the units.

#include <string>
#include <string_view>

#include "services/files/FileLimits.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/NumberedUnits.hpp"
#include "support/Types.hpp"

namespace pf {

//! code 0: fill the unit table; code -1: close `unit`, or every open unit when
//! `unit` is 0; any other code: build the file name of the slot that holds
//! `unit` and open it.
void ManageUnitFiles(Int code, Int unit, RunStatus& status);

//! Puts the host path of `position` (1 fin data bank, 3 process-stream file,
//! 4 generated deck) in place of the name being built when that file exists;
//! the process-stream file and the generated deck fall back to the host's case
//! file with its three-letter extension replaced (a case file without one
//! gives no name), else keep the name being built. Sets the path statuses: 4
//! used, 6 a path the host gave that names no existing file (named on a line to
//! the host with why); for the fin data bank that is error 188 too (no path at
//! all is none). Names are used in full.
void ApplyHostFilePath(Int position, std::string& name, RunStatus& status);

//! For a run whose bank fins are those an earlier load of the same input put
//! in their slots (a check before the execution): looks at the host's fin data
//! bank path as a load does, so that a path that names no file is this run's
//! error 188 too, named on its line, and the run does not pass for one that
//! read the host's bank.
void CheckFinBankPathOfEarlierLoad(RunStatus& status);

//! The file the fin data bank is read from: the host's path when it names an
//! existing file, else "FinData.txt" beside the engine; "" when neither is
//! known.
std::string FinBankFileName();

//! True when the fin data bank open on its unit is the file the host named
//! (its path used), false when it is the one beside the engine.
bool FinBankFromHost();

//! Why a file the engine reads could not be opened, in words for the host:
//! "does not exist", "is a folder, not a file", "is not a regular file", "is
//! larger than the engine reads", "cannot be read" with the system's reason.
std::string UnreadableFileReason(std::string_view name);

//! True when the file name (its folder aside) ends in a three-letter
//! extension: a dot after at least one character, then three ASCII letters or
//! digits (".VYI", ".dat"). Only such a name has the extension that the
//! process-stream file, the generated deck and the property scratch file are
//! named by replacing.
bool HasThreeLetterExtension(std::string_view name);

//! True when the two names are one file: the same text ignoring letter case, or
//! one existing file reached by both.
bool NamesSameFile(std::string_view a, std::string_view b);

//! When `name` would be the file `input`, makes it `input` with `ending`
//! appended instead and logs note 14 for the unit, so that an output file never
//! overwrites an input.
void KeepApartFromInput(std::string& name, std::string_view input, std::string_view ending, Int unit,
                        RunStatus& status);

//! Logs the message of an output or work file (the unit as its parameter) and
//! names the file with what happened to it on a line to the host.
void ReportOutputFile(const MessageRow& row, Int unit, std::string_view name, std::string_view what, RunStatus& status);

//! True when a file whose first two records with text are `first` and
//! `second` may be taken for one of this engine's listings or work files:
//! `first` is a record the engine begins them with (a page header; a frame of
//! stars; a numbered message in its stars; the run summary; a trace or
//! short-listing heading; the heading of the echoed input), or a record
//! blank-padded to the width of the run title or an echoed input line that
//! `second` shows to be followed by another such record, or that stands alone
//! and is the title record of the first run of the deck being run
//! (`UnitControlBlock::FirstRunTitle`). "" (a file without text) too. A line
//! that merely starts with a blank or with stars, or has a padded record's
//! width alone, is not enough.
bool WrittenByThisEngine(std::string_view first, std::string_view second);
//! The same for the results file: its control block " %%CONT".
bool WrittenAsResultsFile(std::string_view first, std::string_view second);
//! The same for the generated deck: its START line as the deck writer pads it.
bool WrittenAsGeneratedDeck(std::string_view first, std::string_view second);
//! The same for the process-stream file: its first stream's name line.
bool WrittenAsProcessStreamFile(std::string_view first, std::string_view second);

//! Opens the unit on `name` as a report (written under a new name beside it and
//! put in its place when the unit is closed). A name longer than the engine's
//! 255-character names is refused as not opened; so are the refusals of
//! `NumberedUnits::OpenReport`, of a file this engine did not write when
//! `writtenHere` is given.
NumberedUnits::ReportOpen OpenReportUnit(Int unit, std::string_view name, NumberedUnits::FirstRecordTest writtenHere);

//! Opens an output unit on `name` as a report. A file this engine did not
//! write under that name is kept and the output takes the input name with
//! `ending` appended instead (note 14); when that will not do either, or the
//! name is refused for another reason, the refusal is logged (warning 13, error
//! 197 for a report another run writes), named on a line to the host, and the
//! unit stays closed (false).
bool OpenOutputReport(Int unit, std::string name, std::string_view input, std::string_view ending,
                      NumberedUnits::FirstRecordTest writtenHere, RunStatus& status);

//! Why `OpenReportUnit` refused the name, in words for the host.
std::string ReportRefusal(NumberedUnits::ReportOpen result, std::string_view name);

//! Writes out every open report unit. One whose records were lost is error 13,
//! naming the file; its unit is let go and the file under its name is left as
//! it was. False when any was lost.
bool CheckOutputFiles(RunStatus& status);

//! Closes an output or work file's unit; records that were lost are error 13,
//! naming the file, which is then left as it was.
void CloseOutputUnit(Int unit, RunStatus& status);

//! The name with the process id put in place of a default "FNAME.VYI" ending
//! ("FNAME4711.VYI"); any other name as it is.
std::string WithProcessId(std::string_view name);

//! The default input name: "FNAME.VYI" in the user's private temporary
//! directory. "" when that directory cannot be used or the name, with the
//! process id, would not fit the engine's 255-character names; `problem` then
//! says why.
std::string TemporaryInputName(std::string& problem);

//! Removes the files that the runs of this process named from the default input
//! name in the private temporary directory (their names begin with "FNAME" and
//! the process id), for a host whose calls need none of them afterwards.
void RemoveTemporaryRunFiles();

//! Removes the same files of processes that no longer run (runs that were
//! killed left them), and the new files of reports there that no run holds
//! (a killed run's), so that they do not pile up.
void RemoveLeftoverRunFiles();

//! ok = 1 when a record can be written to the unit (the unit is then rewound,
//! so that the next write starts the file), else 0.
void TestUnitWritable(Int unit, Int& ok);

//! The directory of the engine library, without a trailing separator; "" when
//! it cannot be found.
std::string GetEngineDirectory();

}  // namespace pf
