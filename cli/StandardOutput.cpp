#include "cli/StandardOutput.hpp"

#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ostream>

namespace pfhx {

namespace {

//! How long one wait for room lasts before the stop is looked at again [ms]:
//! a stop that came between the look and the wait is seen this late at most.
constexpr int kWaitMilliseconds = 100;

}  // namespace

DescriptorOutput::DescriptorOutput(int descriptor, bool (*stopAsked)())
    : descriptor_(descriptor), stopAsked_(stopAsked) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::WaitForRoom() const {
    for (;;) {
        if (stopAsked_ != nullptr && stopAsked_()) {
            // A reader that reads still takes what is written after a stop
            // (the stopped run's lines); only a wait is cut short.
            pollfd now{descriptor_, POLLOUT, 0};
            return ::poll(&now, 1, 0) != 0;
        }
        pollfd p{descriptor_, POLLOUT, 0};
        // Room, an error or a reader gone: the write says which. A signal
        // (the stop) ends the wait early.
        const int ready = ::poll(&p, 1, kWaitMilliseconds);
        if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
    }
}

DescriptorOutput::~DescriptorOutput() { Drain(); }

bool DescriptorOutput::Drain() {
    const char* from = pbase();
    const char* const end = pptr();
    while (firstError_ == 0 && from < end) {
        if (!WaitForRoom()) {
            firstError_ = kDroppedAtStop;
            break;
        }
        // A pipe with room takes a piece of PIPE_BUF bytes whole, without
        // waiting: the stop is looked at again before the next.
        const auto piece = std::min<std::size_t>(static_cast<std::size_t>(end - from), PIPE_BUF);
        const ssize_t n = ::write(descriptor_, from, piece);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0)
            firstError_ = n < 0 ? errno : EIO;
        else
            from += n;
    }
    // What could not be written is dropped: nothing after a lost write would
    // make a whole output again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return firstError_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type ch) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

int LostWriteError(std::ostream& out) {
    out.flush();
    if (const auto* own = dynamic_cast<const DescriptorOutput*>(out.rdbuf()); own != nullptr && own->FirstError() != 0)
        return own->FirstError();
    return out.fail() ? EIO : 0;
}

}  // namespace pfhx
