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
// to it are dropped. A directory is never opened as a unit.

#include <cstdio>
#include <string>
#include <string_view>

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

class NumberedUnits {
public:
    static constexpr Int MaxUnit = 99;  //!< unit numbers 1..99

    enum class Follow { Links, NoLinks };  //!< NoLinks: refuse a name that is a symbolic link

    NumberedUnits() = default;
    ~NumberedUnits();
    NumberedUnits(const NumberedUnits&) = delete;
    NumberedUnits& operator=(const NumberedUnits&) = delete;

    //! Opens the unit on the file (reuse or create). A unit already open is
    //! closed first. Returns false (and leaves the unit closed) when the file
    //! cannot be opened or the unit number is outside 1..MaxUnit.
    bool Open(Int unit, std::string_view path, Follow follow = Follow::Links);
    //! Opens the unit on an existing file for reading only; false when absent.
    //! A unit already open is closed first.
    bool OpenExisting(Int unit, std::string_view path, Follow follow = Follow::Links);
    bool IsOpen(Int unit) const;
    //! The name the unit is open on ("" when closed).
    std::string_view PathOf(Int unit) const;
    //! True when something other than a directory exists under the name.
    static bool Exists(std::string_view path);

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
    void Rewind(Int unit);
    //! Steps back over the record just read or written (repeated, over the
    //! records before it). After a read that met the end of the file the unit
    //! stays at the end, so that a write then adds a record to the file.
    void Backspace(Int unit);
    void Flush(Int unit);
    void Close(Int unit);
    void CloseAll();

private:
    enum class LastAccess { None, Read, Write };
    struct Slot {
        std::FILE* file = nullptr;
        std::string path;
        bool cutPending = false;  //!< the next write cuts the file after it
        LastAccess last = LastAccess::None;  //!< stdio needs a seek between reading and writing
        bool atEnd = false;                  //!< the last read met the end of the file
    };
    static bool Attach(Slot& slot, int descriptor, const char* mode, std::string_view path);
    Slot* Find(Int unit);
    const Slot* Find(Int unit) const;
    Slot slots_[MaxUnit + 1];
};

}  // namespace pf
