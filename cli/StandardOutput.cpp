#include "cli/StandardOutput.hpp"

#include <unistd.h>

#include <cerrno>
#include <ostream>

namespace pfhx {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() { Drain(); }

bool DescriptorOutput::Drain() {
    const char* from = pbase();
    const char* const end = pptr();
    while (firstError_ == 0 && from < end) {
        const ssize_t n = ::write(descriptor_, from, static_cast<std::size_t>(end - from));
        if (n < 0 && errno == EINTR) continue;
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
