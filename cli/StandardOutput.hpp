#pragma once
// pfhx's standard output: a stream buffer on the descriptor that keeps the
// system's reason for the first write it lost. A stream's own state says only
// that something failed, and every write after the first failure fails
// without a reason of its own: a full disk under `pfhx execute ... > file`
// would be said as an input/output error.
//
// A write never waits on a reader that has stopped reading (`| less` left
// open, a pipe never read) once the command is asked to stop: it waits for
// room in pieces a pipe takes whole, looking at the stop between them. After
// the stop a reader that still reads, however slowly, is waited for while it
// takes what is written (a short while at most); the rest of the output is
// dropped when the reader takes nothing for a moment, or that while is over.
// Standard error is written in whole lines, each in one write, so that a stop
// never cuts one (the stop line among them).

#include <array>
#include <cerrno>
#include <iosfwd>
#include <streambuf>

namespace pfhx {

//! The error number a DescriptorOutput keeps for output it dropped at a stop
//! while its reader did not read.
inline constexpr int kDroppedAtStop = ECANCELED;

//! How a DescriptorOutput hands its text to the descriptor when flushed.
enum class Flushed {
    Everything,  //!< all it holds (standard output)
    WholeLines,  //!< up to its last line end, each line in a write of its own (standard error)
};

class DescriptorOutput : public std::streambuf {
public:
    //! Writes to `descriptor`, which stays open (standard output). While a
    //! write waits for its reader, `stopAsked` (when given) is looked at
    //! every tenth of a second and on every signal: once it says yes, what is
    //! still to be written is dropped, and so is all that follows
    //! (`FirstError` is then kDroppedAtStop), unless the reader goes on
    //! taking what is written.
    explicit DescriptorOutput(int descriptor, bool (*stopAsked)() = nullptr, Flushed flushed = Flushed::Everything);
    //! Writes what it still holds.
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    //! The system's error number of the first write that failed; 0 when none did.
    int FirstError() const { return firstError_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    //! Writes what the buffer holds up to `end`, keeping the rest; false once
    //! a write has failed.
    bool Drain(const char* end);
    //! Writes [from, end) in pieces a pipe takes whole; false once a write
    //! has failed.
    bool WritePieces(const char* from, const char* end);
    //! Waits until the descriptor takes a write; false when a stop came first
    //! and the reader takes nothing more.
    bool WaitForRoom();
    //! After a stop: waits while the reader takes what the descriptor holds,
    //! within what is left of the time allowed after a stop.
    bool WaitForReaderAfterStop();
    int descriptor_;
    bool (*stopAsked_)();
    Flushed flushed_;
    int firstError_ = 0;
    //! What the waits after a stop have taken so far [ms].
    int waitedAfterStop_ = 0;
    std::array<char, 8192> buffer_{};
};

//! The system's error number of the first write that `out` lost: its
//! buffer's own when that is a DescriptorOutput (kDroppedAtStop for output
//! dropped at a stop), an input/output error for a stream of another kind
//! that failed; 0 when nothing was lost. `out` is flushed first.
int LostWriteError(std::ostream& out);

}  // namespace pfhx
