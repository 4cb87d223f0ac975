#include "text.h"

#include <unilbrk.h>
#include <unistr.h>
#include <uniwidth.h>

namespace lanyu::tty {

namespace {

// libunistring counts the ambiguous characters wide for a CJK encoding; the text is
// UTF-8 all the same, the name only chooses the widths.
constexpr const char* wide_ambiguous = "GBK";

} // namespace

std::u32string to_u32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    std::size_t at = 0;
    while (at < utf8.size()) {
        ucs4_t ch = 0;
        const int length = u8_mbtouc(&ch, bytes + at, utf8.size() - at);
        out.push_back(static_cast<char32_t>(ch));
        at += static_cast<std::size_t>(length > 0 ? length : 1);
    }
    return out;
}

void append_utf8(std::string& out, char32_t ch) {
    uint8_t buffer[6];
    const int length = u8_uctomb(buffer, static_cast<ucs4_t>(ch), sizeof buffer);
    if (length > 0)
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::string to_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char32_t ch : text) append_utf8(out, ch);
    return out;
}

int char_width(char32_t ch) {
    const int width = uc_width(static_cast<ucs4_t>(ch), wide_ambiguous);
    return width < 0 ? 0 : width;
}

int text_width(std::string_view utf8) {
    int width = 0;
    for (char32_t ch : to_u32(utf8)) width += char_width(ch);
    return width;
}

namespace {

// Cuts a row that is still too wide (a run with no place to break) at the last
// character that fits.
void cut_to_width(std::u32string_view row, int width, std::vector<std::string>& rows) {
    std::u32string current;
    int used = 0;
    for (char32_t ch : row) {
        const int w = char_width(ch);
        if (used + w > width && !current.empty()) {
            rows.push_back(to_utf8(current));
            current.clear();
            used = 0;
        }
        current.push_back(ch);
        used += w;
    }
    rows.push_back(to_utf8(current));
}

} // namespace

std::vector<std::string> wrap(std::string_view line, int width) {
    if (width < 2) width = 2; // room for one wide character
    std::vector<std::string> rows;
    if (line.empty()) {
        rows.emplace_back();
        return rows;
    }
    std::vector<char> breaks(line.size());
    u8_width_linebreaks(reinterpret_cast<const uint8_t*>(line.data()), line.size(), width, 0, 0,
                        nullptr, wide_ambiguous, breaks.data());
    // The rows libunistring chose, each then held to the width.
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        std::string_view piece = line.substr(start, end - start);
        // A row never starts with the spaces it was broken at.
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        cut_to_width(to_u32(piece), width, rows);
        start = end;
        while (start < line.size() && line[start] == ' ') ++start;
    };
    for (std::size_t at = 1; at < line.size(); ++at)
        if (breaks[at] == UC_BREAK_POSSIBLE && at > start) flush(at);
    flush(line.size());
    return rows;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
            lines.emplace_back();
        } else if (ch == '\t') {
            lines.back() += "    ";
        } else if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) {
            lines.back() += ch;
        }
    }
    return lines;
}

char32_t half_width(char32_t ch) {
    if (ch >= U'\uFF01' && ch <= U'\uFF5E') return ch - U'\uFF01' + U'!';
    if (ch == U'\u3000') return U' ';
    return ch;
}

} // namespace lanyu::tty
