#pragma once
// Fixed-length, blank-padded, unterminated texts.
//
// A FixedText<N> always holds exactly N characters. Assigning a shorter text
// pads it with blanks; a longer text is cut to N. A name or path that has not
// been given holds the NUL character followed by blanks (`SetNotGiven`).

#include <algorithm>
#include <array>
#include <cstddef>
#include <source_location>
#include <string>
#include <string_view>

#include "support/IndexError.hpp"
#include "support/Types.hpp"

namespace pf {

template <Int N>
class FixedText {
    static_assert(N > 0);

public:
    static constexpr Int Length = N;

    constexpr FixedText() { chars_.fill(' '); }
    constexpr FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit on purpose

    //! Copies text, cut to N characters or padded with blanks.
    constexpr FixedText& assign(std::string_view text) {
        const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(N));
        for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
        for (std::size_t i = n; i < static_cast<std::size_t>(N); ++i) chars_[i] = ' ';
        return *this;
    }
    constexpr FixedText& operator=(std::string_view text) { return assign(text); }

    //! Copies another fixed text of any length (cut or padded).
    template <Int M>
    constexpr FixedText& assign(const FixedText<M>& other) {
        return assign(other.view());
    }

    //! Writes text into characters first..first+len-1 (1-based), cut at the end of the text.
    constexpr void place(Int first, std::string_view text,
                         const std::source_location& where = std::source_location::current()) {
        if (first < 1 || first > N) ThrowIndexError(first, N, where);
        const std::size_t room = static_cast<std::size_t>(N - first + 1);
        const std::size_t n = std::min(room, text.size());
        for (std::size_t i = 0; i < n; ++i) chars_[static_cast<std::size_t>(first - 1) + i] = text[i];
    }

    //! The not-given state of a name: NUL followed by blanks.
    constexpr void SetNotGiven() {
        chars_.fill(' ');
        chars_[0] = '\0';
    }
    constexpr bool IsNotGiven() const { return chars_[0] == '\0'; }

    constexpr char& operator()(Int i, const std::source_location& where = std::source_location::current()) {
        if (i < 1 || i > N) ThrowIndexError(i, N, where);
        return chars_[static_cast<std::size_t>(i - 1)];
    }
    constexpr char operator()(Int i, const std::source_location& where = std::source_location::current()) const {
        if (i < 1 || i > N) ThrowIndexError(i, N, where);
        return chars_[static_cast<std::size_t>(i - 1)];
    }

    //! All N characters, padding included.
    constexpr std::string_view view() const { return {chars_.data(), static_cast<std::size_t>(N)}; }
    //! Characters first..last (1-based, inclusive).
    constexpr std::string_view sub(Int first, Int last,
                                   const std::source_location& where = std::source_location::current()) const {
        if (first < 1 || first > N) ThrowIndexError(first, N, where);
        if (last < first - 1 || last > N) ThrowIndexError(last, N, where);
        return view().substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    }
    //! The text without its trailing blanks (a not-given name gives "").
    constexpr std::string_view trimmed() const {
        if (IsNotGiven()) return {};
        std::size_t n = static_cast<std::size_t>(N);
        while (n > 0 && chars_[n - 1] == ' ') --n;
        return {chars_.data(), n};
    }
    std::string str() const { return std::string(view()); }

    constexpr const char* data() const { return chars_.data(); }
    constexpr char* data() { return chars_.data(); }
    static constexpr Int size() { return N; }

    friend constexpr bool operator==(const FixedText&, const FixedText&) = default;
    friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a == FixedText(b); }

private:
    std::array<char, static_cast<std::size_t>(N)> chars_{};
};

//! A text in the not-given state of a name or path: NUL followed by blanks.
template <Int Length>
constexpr FixedText<Length> NotGivenText() {
    FixedText<Length> text;
    text.SetNotGiven();
    return text;
}

}  // namespace pf
