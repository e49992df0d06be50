#pragma once
// A stream buffer for a command's standard error that raises a signal in the
// process when a given line is printed, so that the signal reaches pfhx's own
// handler at a known point of the run.

#include <signal.h>

#include <streambuf>
#include <string>
#include <utility>

namespace pfhx::fixtures {

//! A stream buffer that keeps what pfhx prints and raises a signal once, at
//! the end of the first line that holds the trigger text.
class SignalAtLine : public std::streambuf {
public:
    SignalAtLine(std::string trigger, int occurrence, int signal)
        : trigger_(std::move(trigger)), occurrence_(occurrence), signal_(signal) {}

    std::string text;
    bool raised = false;
    bool handlerMissing = false;  //!< the trigger came while pfhx caught no such signal

protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        text.push_back(traits_type::to_char_type(ch));
        if (ch == '\n' && !raised && !handlerMissing) {
            const std::size_t start = text.rfind('\n', text.size() - 2);
            const std::string line = text.substr(start == std::string::npos ? 0 : start + 1);
            if (line.find(trigger_) != std::string::npos && --occurrence_ == 0) {
                struct sigaction now {};
                sigaction(signal_, nullptr, &now);
                if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) {
                    handlerMissing = true;  // raising it would end the test program
                } else {
                    raised = true;
                    ::raise(signal_);
                }
            }
        }
        return ch;
    }

private:
    std::string trigger_;
    int occurrence_;
    int signal_;
};

}  // namespace pfhx::fixtures
