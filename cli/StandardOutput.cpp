#include "cli/StandardOutput.hpp"

#include <limits.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ostream>

namespace pfhx {

namespace {

//! How long one wait for room lasts before the stop is looked at again [ms]:
//! a stop that came between the look and the wait is seen this late at most.
constexpr int kWaitMilliseconds = 100;
//! After a stop, how long a reader may take nothing before the rest of the
//! output is dropped [ms]: a reader slower than pfhx, which takes 64 bytes
//! every 2 ms, takes bytes within every such while (it frees a page of the
//! pipe, room for the next piece, every 128 ms).
constexpr int kReaderIdleAfterStopMilliseconds = 50;
//! The most the waits after a stop take in all, per output [ms]: with both
//! outputs held by slow readers, a stop still ends pfhx within a second.
constexpr int kMostWaitAfterStopMilliseconds = 300;

//! The bytes the descriptor holds unread (a pipe's); -1 where the system
//! does not say.
int Unread(int descriptor) {
    int unread = 0;
    return ::ioctl(descriptor, FIONREAD, &unread) == 0 ? unread : -1;
}

}  // namespace

DescriptorOutput::DescriptorOutput(int descriptor, bool (*stopAsked)(), Flushed flushed)
    : descriptor_(descriptor), stopAsked_(stopAsked), flushed_(flushed) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::WaitForRoom() {
    for (;;) {
        if (stopAsked_ != nullptr && stopAsked_()) return WaitForReaderAfterStop();
        pollfd p{descriptor_, POLLOUT, 0};
        // Room, an error or a reader gone: the write says which. A signal
        // (the stop) ends the wait early.
        const int ready = ::poll(&p, 1, kWaitMilliseconds);
        if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
    }
}

bool DescriptorOutput::WaitForReaderAfterStop() {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        const int unread = Unread(descriptor_);
        const int window =
            std::clamp(kMostWaitAfterStopMilliseconds - waitedAfterStop_, 0, kReaderIdleAfterStopMilliseconds);
        const Clock::time_point start = Clock::now();
        pollfd p{descriptor_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, window);
        waitedAfterStop_ +=
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
        // A reader that took nothing while it had the time (or one the
        // system does not measure) gets nothing more; so does a slow one
        // once the time allowed after a stop is over.
        if (waitedAfterStop_ >= kMostWaitAfterStopMilliseconds || unread < 0 || Unread(descriptor_) >= unread)
            return false;
    }
}

DescriptorOutput::~DescriptorOutput() { Drain(pptr()); }

bool DescriptorOutput::WritePieces(const char* from, const char* end) {
    while (firstError_ == 0 && from < end) {
        if (!WaitForRoom()) {
            firstError_ = kDroppedAtStop;
            break;
        }
        // A pipe with room takes a piece of PIPE_BUF bytes whole, without
        // waiting: the stop is looked at again before the next. Whole lines
        // go one to a piece.
        auto piece = std::min<std::size_t>(static_cast<std::size_t>(end - from), PIPE_BUF);
        if (flushed_ == Flushed::WholeLines)
            if (const void* lineEnd = std::memchr(from, '\n', piece); lineEnd != nullptr)
                piece = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - from) + 1;
        const ssize_t n = ::write(descriptor_, from, piece);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0)
            firstError_ = n < 0 ? errno : EIO;
        else
            from += n;
    }
    return firstError_ == 0;
}

bool DescriptorOutput::Drain(const char* end) {
    // What could not be written is dropped: nothing after a lost write would
    // make a whole output again. What lies beyond `end` is kept.
    const bool written = WritePieces(pbase(), end);
    const char* const kept = written ? end : pptr();
    const auto keptSize = static_cast<int>(pptr() - kept);
    std::memmove(buffer_.data(), kept, static_cast<std::size_t>(keptSize));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(keptSize);
    return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type ch) {
    if (!Drain(pptr())) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int DescriptorOutput::sync() {
    const char* end = pptr();
    if (flushed_ == Flushed::WholeLines) {
        // A line not yet ended waits for its end.
        while (end > pbase() && end[-1] != '\n') --end;
    }
    return Drain(end) ? 0 : -1;
}

int LostWriteError(std::ostream& out) {
    out.flush();
    if (const auto* own = dynamic_cast<const DescriptorOutput*>(out.rdbuf()); own != nullptr && own->FirstError() != 0)
        return own->FirstError();
    return out.fail() ? EIO : 0;
}

}  // namespace pfhx
