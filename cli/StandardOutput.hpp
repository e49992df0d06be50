#pragma once
// pfhx's standard output: a stream buffer on the descriptor that keeps the
// system's reason for the first write it lost. A stream's own state says only
// that something failed, and every write after the first failure fails
// without a reason of its own: a full disk under `pfhx execute ... > file`
// would be said as an input/output error.

#include <array>
#include <iosfwd>
#include <streambuf>

namespace pfhx {

class DescriptorOutput : public std::streambuf {
public:
    //! Writes to `descriptor`, which stays open (standard output).
    explicit DescriptorOutput(int descriptor);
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
    //! Writes what the buffer holds; false once a write has failed.
    bool Drain();
    int descriptor_;
    int firstError_ = 0;
    std::array<char, 8192> buffer_{};
};

//! The system's error number of the first write that `out` lost: its
//! buffer's own when that is a DescriptorOutput, an input/output error for a
//! stream of another kind that failed; 0 when nothing was lost. `out` is
//! flushed first.
int LostWriteError(std::ostream& out);

}  // namespace pfhx
