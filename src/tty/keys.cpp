#include "keys.h"

#include "text.h"

#include <unistr.h>

namespace lanyu::tty {

namespace {

using Name = TermKey::Name;

TermKey named(Name name, unsigned modifiers = no_modifier) {
    TermKey key;
    key.name = name;
    key.modifiers = modifiers;
    return key;
}

TermKey function_key(int number, unsigned modifiers) {
    TermKey key = named(Name::function, modifiers);
    key.number = number;
    return key;
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
unsigned xterm_modifiers(int parameter) {
    if (parameter < 2) return no_modifier;
    const int bits = parameter - 1;
    unsigned modifiers = no_modifier;
    if (bits & 1) modifiers |= shift;
    if (bits & 2) modifiers |= alt;
    if (bits & 4) modifiers |= ctrl;
    return modifiers;
}

// The final letter of CSI or SS3 sequences: arrows, Home, End, F1..F4.
std::optional<TermKey> letter_key(char final, unsigned modifiers) {
    switch (final) {
    case 'A':
        return named(Name::up, modifiers);
    case 'B':
        return named(Name::down, modifiers);
    case 'C':
        return named(Name::right, modifiers);
    case 'D':
        return named(Name::left, modifiers);
    case 'H':
        return named(Name::home, modifiers);
    case 'F':
        return named(Name::end, modifiers);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return function_key(final - 'P' + 1, modifiers);
    case 'Z':
        return named(Name::tab, modifiers | shift);
    default:
        return std::nullopt;
    }
}

// The number of "CSI n ~" sequences.
std::optional<TermKey> tilde_key(int number, unsigned modifiers) {
    switch (number) {
    case 1:
    case 7:
        return named(Name::home, modifiers);
    case 4:
    case 8:
        return named(Name::end, modifiers);
    case 3:
        return named(Name::delete_key, modifiers);
    case 5:
        return named(Name::page_up, modifiers);
    case 6:
        return named(Name::page_down, modifiers);
    default:
        break;
    }
    // F1..F12: 11..15, 17..21, 23, 24 (the gaps are the VT220's).
    constexpr int numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int i = 0; i < 12; ++i)
        if (numbers[i] == number) return function_key(i + 1, modifiers);
    return std::nullopt;
}

TermKey control_key(unsigned char byte) {
    switch (byte) {
    case '\r':
    case '\n':
        return named(Name::enter);
    case '\t':
        return named(Name::tab);
    case 0x08:
    case 0x7F:
        return named(Name::backspace);
    default:
        break;
    }
    TermKey key;
    key.ch = byte == 0 ? U' ' : static_cast<char32_t>(U'a' + byte - 1);
    key.modifiers = ctrl;
    return key;
}

} // namespace

std::optional<TermKey> KeyDecoder::next(bool no_more_coming) {
    if (pending_.empty()) return std::nullopt;
    const auto first = static_cast<unsigned char>(pending_[0]);
    if (first == 0x1B) return escape_sequence(no_more_coming);
    if (first < 0x20 || first == 0x7F) {
        pending_.erase(0, 1);
        return control_key(first);
    }
    // A character cut off at the end of a read waits for its other bytes.
    const std::size_t expected = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (pending_.size() < expected && !no_more_coming) return std::nullopt;
    ucs4_t ch = 0;
    const int length =
        u8_mbtouc(&ch, reinterpret_cast<const uint8_t*>(pending_.data()), pending_.size());
    pending_.erase(0, static_cast<std::size_t>(length > 0 ? length : 1));
    TermKey key;
    key.ch = static_cast<char32_t>(ch);
    return key;
}

std::optional<TermKey> KeyDecoder::escape_sequence(bool no_more_coming) {
    if (pending_.size() == 1) {
        if (!no_more_coming) return std::nullopt;
        pending_.clear();
        return named(Name::escape);
    }
    const char introducer = pending_[1];
    const auto after = static_cast<unsigned char>(introducer);
    if (after < 0x20 || after == 0x7F) {
        // Esc before a control (another Esc, the line break of a line typed into a
        // pipe) is a key of its own.
        pending_.erase(0, 1);
        return named(Name::escape);
    }
    if (introducer != '[' && introducer != 'O') {
        // Esc and a key at once: the key with Alt, as terminals send Alt+key.
        pending_.erase(0, 1);
        std::optional<TermKey> key = next(no_more_coming);
        if (!key) {
            pending_.insert(0, 1, '\x1b');
            return std::nullopt;
        }
        key->modifiers |= alt;
        return key;
    }
    // CSI or SS3: parameters (digits and ;) then a final byte. The Linux console sends
    // F1..F5 as "CSI [ A".."CSI [ E".
    std::size_t at = 2;
    const bool linux_function = introducer == '[' && at < pending_.size() && pending_[at] == '[';
    if (linux_function) ++at;
    int parameters[2] = {0, 0};
    int count = 0;
    while (at < pending_.size()) {
        const char ch = pending_[at];
        if (ch >= '0' && ch <= '9') {
            if (count == 0) count = 1;
            if (count <= 2) parameters[count - 1] = parameters[count - 1] * 10 + (ch - '0');
        } else if (ch == ';') {
            ++count;
        } else {
            break;
        }
        ++at;
    }
    if (at >= pending_.size()) {
        if (!no_more_coming) return std::nullopt;
        pending_.clear(); // a sequence cut off for good: nothing anybody typed
        return std::nullopt;
    }
    const char final = pending_[at];
    pending_.erase(0, at + 1);
    if (linux_function) {
        if (final >= 'A' && final <= 'E') return function_key(final - 'A' + 1, no_modifier);
        return next(no_more_coming);
    }
    const unsigned modifiers = xterm_modifiers(count >= 2 ? parameters[1] : 0);
    std::optional<TermKey> key =
        final == '~' ? tilde_key(parameters[0], modifiers) : letter_key(final, modifiers);
    // An unknown sequence is dropped whole rather than typed as its letters.
    return key ? key : next(no_more_coming);
}

std::optional<KeyPress> game_key(const TermKey& key) {
    switch (key.name) {
    case Name::function:
        if (key.number < 1 || key.number > 12) return std::nullopt;
        return KeyPress{key::function(key.number), key.modifiers};
    case Name::enter:
        return KeyPress{key::enter, key.modifiers};
    case Name::escape:
        return KeyPress{key::escape, key.modifiers};
    case Name::backspace:
        return KeyPress{key::backspace, key.modifiers};
    case Name::tab:
        return KeyPress{key::tab, key.modifiers};
    case Name::character: {
        auto press = key_typing(half_width(key.ch));
        if (press) press->modifiers |= key.modifiers;
        return press;
    }
    default:
        return std::nullopt;
    }
}

char32_t typed_char(const TermKey& key) {
    if (key.name != Name::character || (key.modifiers & (ctrl | alt))) return 0;
    const char32_t ch = half_width(key.ch);
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) return 0;
    return ch;
}

} // namespace lanyu::tty
