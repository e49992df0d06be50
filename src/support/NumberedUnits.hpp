#pragma once
// Numbered units: files reached by a fixed unit number, read and written one
// record (one line) at a time.
//
// Opening a unit on a name reuses the file when it exists and creates it when
// it does not; the file is positioned at its start. Writing a record after an
// open, a rewind, a backspace or a read cuts the file off after that record, as
// sequential files do. A write to a unit that is not open is dropped; a read
// from it reports end of file. Nothing here ever writes to a default file, and
// a unit number outside 1..MaxUnit is treated as a unit that is not open.
//
// A file that may be read but not written is opened for reading only; writes
// to it are dropped. Only a regular file is opened as a unit (after following
// links, where links are followed): never a directory, FIFO, device or socket,
// which could hold a read for ever or never end.
//
// A report unit (`OpenReport`) writes its records to a new file of its own in
// the report's folder and puts that file in the report's place only when the
// unit is closed, so that a run that stops, is killed or fails to write leaves
// the report of the run before it whole, and a report that was not there is not
// made. The new file is named after the report (".tirlo-" and a hash of the
// report's file name, ".tmp"), so every run writing that report meets the same
// file; while the unit is open it holds an exclusive lock on that file, so that
// a second run of any process cannot write the same report at the same time. A
// new file that no run holds is a leftover of a run that was killed: opening a
// report removes those of its folder, and only names of exactly that form
// (".tirlo-", sixteen lowercase hexadecimal digits, ".tmp") that bear the
// marks of a file the engine made: the user's own, writable by its owner, and
// beginning as the report being opened begins (or empty). A user's file of
// that name's form and nothing more is never removed.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

class NumberedUnits {
public:
    static constexpr Int MaxUnit = 99;  //!< unit numbers 1..99

    enum class Follow { Links, NoLinks };  //!< NoLinks: refuse a name that is a symbolic link

    //! How a report unit was opened, or why it was not.
    enum class ReportOpen {
        Opened,      //!< the unit is open
        Link,        //!< the name is a symbolic link (whether or not it leads anywhere)
        NotRegular,  //!< the name is a directory, FIFO, device or socket
        Foreign,     //!< the file there was not written by this program (its first record says so)
        InUse,       //!< another open unit, of this or another process, holds the report
        Failed,      //!< the report or its new file could not be opened (see `LastOpenError`)
        //! a file this program did not make (or cannot remove) holds the name
        //! of the report's new file (see `LastBlockingFile`)
        NewFileTaken,
    };
    //! Decides from a file's first two records that hold text (without their
    //! line ends; records that are empty or all blanks are passed over) whether
    //! the program wrote that file, and so whether a report may take its place.
    //! A file that holds no text at all is tested with two empty records, one
    //! with a single record of text with an empty second.
    using FirstRecordTest = bool (*)(std::string_view first, std::string_view second);

    NumberedUnits() = default;
    //! Units still open are closed; reports are abandoned, as a run that never
    //! closed them did not finish them.
    ~NumberedUnits();
    NumberedUnits(const NumberedUnits&) = delete;
    NumberedUnits& operator=(const NumberedUnits&) = delete;

    //! Opens the unit on the file (reuse or create). A unit already open is
    //! closed first. Returns false (and leaves the unit closed) when the file
    //! cannot be opened or the unit number is outside 1..MaxUnit.
    bool Open(Int unit, std::string_view path, Follow follow = Follow::Links);
    //! Opens the unit for a report that takes the place of the file `path` when
    //! the unit is closed; the unit starts empty and is read and written like any
    //! other. Refused, without touching anything under the name: a symbolic
    //! link, anything but a regular file, a file that may not be written or has
    //! no write permission for anyone (a file made read-only), a report that
    //! another unit holds, and,
    //! when `writtenHere` is given, a file that is not empty and whose first
    //! records with text it does not accept. Nothing is made under the name until
    //! the close. A unit already open is closed first.
    ReportOpen OpenReport(Int unit, std::string_view path, FirstRecordTest writtenHere);
    //! The system's error number of the last `OpenReport` that failed.
    int LastOpenError() const { return lastOpenError_; }
    //! The file that kept the last `OpenReport` off the report
    //! (`ReportOpen::NewFileTaken`); "" when none did.
    const std::string& LastBlockingFile() const { return lastBlockingFile_; }
    //! Opens the unit on an existing regular file for reading only; false when
    //! it is absent, is no regular file or, when `largestBytes` is above 0,
    //! holds more bytes than that. A unit already open is closed first.
    bool OpenExisting(Int unit, std::string_view path, Follow follow = Follow::Links, std::int64_t largestBytes = 0);
    //! Opens the unit for reading, from its start, on a copy of `descriptor`
    //! (open on the file `path` named when it was opened; the caller keeps it
    //! open and its own): the file read is that one, whatever stands under the
    //! name by now. False as `OpenExisting`.
    bool OpenOnDescriptor(Int unit, int descriptor, std::string_view path, std::int64_t largestBytes = 0);
    bool IsOpen(Int unit) const;
    //! True when the unit is open as a report (`OpenReport`).
    bool IsReport(Int unit) const;
    //! The name the unit is open on ("" when closed).
    std::string_view PathOf(Int unit) const;
    //! True when something other than a directory exists under the name.
    static bool Exists(std::string_view path);
    //! Removes the new report files in `folder` that no unit of any run holds
    //! and that are the user's own and writable by their owner, whatever they
    //! begin with: only for a folder that is the user's alone (the private
    //! temporary directory), where nothing but the engine makes such names.
    //! Where the file system keeps no locks, nothing is removed.
    static void RemoveLeftoverReportFiles(std::string_view folder);
    //! Test hook, null in production: called with a report's new file just
    //! after the unit made it and before it takes the file's lock, so that a
    //! test can stand in for another run looking at the file just then.
    static inline void (*afterNewReportFileMade)(const std::string& file) = nullptr;

    //! Reads the next record into buffer[0..length): blank-padded when shorter,
    //! cut when longer (the rest of the line is skipped). A CR before the line
    //! end is dropped; a last line without a line end is still a record.
    //! Returns 0 at end of file (or on a closed unit), else length. A length
    //! below 1 or a null buffer is a programming fault (InternalError).
    Int ReadRecord(Int unit, char* buffer, Int length);
    //! Reads the next record whole (no padding); false at end of file.
    bool ReadLine(Int unit, std::string& line);
    //! Writes one record followed by a line end; dropped when the unit is closed.
    void WriteRecord(Int unit, std::string_view record);
    //! The number of the record last read or written, the file's first record
    //! being 1: the line of the file an editor shows it on. 0 before the first
    //! record (just opened or rewound) and on a unit that is not open.
    Int RecordNumber(Int unit) const;
    void Rewind(Int unit);
    //! Steps back over the record just read or written (repeated, over the
    //! records before it). After a read that met the end of the file the unit
    //! stays at the end, so that a write then adds a record to the file.
    void Backspace(Int unit);
    //! Writes what the unit holds in its buffers to its file. Returns 0, or the
    //! system's error number when a record written to the unit since it was
    //! opened has been lost (a full disk, say); the loss is kept until the close.
    int Flush(Int unit);
    //! Closes the unit; a report unit puts its file in the report's place when
    //! a record was written to it and none was lost (else the file under the
    //! report's name stays as it was). Returns 0, or the system's error number
    //! when records written to the unit have been lost.
    int Close(Int unit);
    void CloseAll();
    //! Closes the unit without putting a report in place: what was written to
    //! a report unit is dropped and the file under its name stays as it was.
    void Abandon(Int unit);
    void AbandonAll();

private:
    enum class LastAccess { None, Read, Write };
    struct Slot {
        std::FILE* file = nullptr;
        std::string path;
        bool cutPending = false;             //!< the next write cuts the file after it
        LastAccess last = LastAccess::None;  //!< stdio needs a seek between reading and writing
        bool atEnd = false;                  //!< the last read met the end of the file
        Int records = 0;                     //!< records before the position (`RecordNumber`)
        bool readOnly = false;               //!< open for reading only: writes are dropped
        int error = 0;                       //!< the first failed write's error number
        // A report unit: its own file, and the lock held on it.
        std::string newFile;      //!< where the records go until the close ("" for other units)
        int lockDescriptor = -1;  //!< open on the new file, locked, until the report is in place
        bool written = false;     //!< a record was written
    };
    //! What became of a new report file found under the name of another.
    enum class Leftover { Removed, Held, Gone, NotMadeHere, Failed };
    //! Removes the file at `name` when no unit of any run holds its lock and it
    //! bears the marks of a file this engine made (its owner, its owner's
    //! write permission, first records that `writtenHere` accepts);
    //! `withoutLocks` says what to do where the file system keeps no locks.
    static Leftover RemoveLeftover(const std::string& name, bool withoutLocks, FirstRecordTest writtenHere);
    //! Removes the leftover new report files in the folder of `report` that
    //! bear those marks for a report of its kind.
    static void RemoveLeftovers(const std::string& report, FirstRecordTest writtenHere);
    static bool Attach(Slot& slot, int descriptor, const char* mode, std::string_view path);
    //! One look at the report; nothing when another run replaced it meanwhile.
    std::optional<ReportOpen> TryOpenReport(Slot& slot, const std::string& name, FirstRecordTest writtenHere);
    static void NoteWriteError(Slot& slot, int error);
    static void NoteStreamError(Slot& slot);
    static void FlushSlot(Slot& slot);
    Slot* Find(Int unit);
    const Slot* Find(Int unit) const;
    Slot slots_[MaxUnit + 1];
    int lastOpenError_ = 0;
    std::string lastBlockingFile_;
};

}  // namespace pf
