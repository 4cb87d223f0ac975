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

namespace {

// A line of a document: its indent in columns (spaces and ideographic spaces) and what
// follows it.
struct DocumentLine {
    int indent = 0;
    std::string_view text;
};

DocumentLine indented(std::string_view line) {
    DocumentLine out{0, line};
    for (;;) {
        if (out.text.starts_with(' ')) {
            out.indent += 1;
            out.text.remove_prefix(1);
        } else if (out.text.starts_with("　")) {
            out.indent += 2;
            out.text.remove_prefix(std::string_view("　").size());
        } else {
            return out;
        }
    }
}

bool is_underline(std::string_view line) {
    return line.size() >= 3 && line.find_first_not_of(line[0]) == std::string_view::npos &&
           (line[0] == '=' || line[0] == '-');
}

// A gap of ideographic spaces between a label and its text, or between a table's columns.
constexpr std::string_view gap = "　　";

bool has_gap(std::string_view text) {
    return text.find(gap) != std::string_view::npos;
}

// A bullet or a number: "・", "1. ".
bool has_marker(std::string_view text) {
    if (text.starts_with("・")) return true;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    return digits > 0 && text.substr(digits).starts_with(". ");
}

bool starts_item(std::string_view text) {
    return has_marker(text) || text.starts_with("【");
}

// The documents are broken at about 80 columns: a line this wide was broken because it
// was full, a shorter one ends where its writer meant it to.
constexpr int full_line = 56;

bool narrow_at(std::string_view text, bool at_end) {
    if (text.empty()) return false;
    const char ch = at_end ? text.back() : text.front();
    return static_cast<unsigned char>(ch) < 0x80 && ch != ' ';
}

std::string spaces(int columns) {
    std::string out;
    for (; columns >= 2; columns -= 2) out += "　";
    if (columns == 1) out += ' ';
    return out;
}

} // namespace

std::string_view without_indent(std::string_view line) {
    return indented(line).text;
}

std::vector<std::pair<std::size_t, std::string>> reflow(const std::vector<std::string>& lines,
                                                        int width) {
    struct Paragraph {
        std::size_t line = 0;
        int indent = 0;
        int hang = -1; // the indent of its later lines, once it has one
        std::string text;
        bool full = false; // its last line was broken because it was full
        bool joins = true; // a later line may continue it
    };
    std::vector<Paragraph> paragraphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const DocumentLine here = indented(line);
        const bool heading = i + 1 < lines.size() && is_underline(lines[i + 1]);
        Paragraph* open =
            paragraphs.empty() || !paragraphs.back().joins ? nullptr : &paragraphs.back();
        const bool continues = open && open->full && !here.text.empty() && !heading &&
                               !starts_item(here.text) && !has_gap(here.text) &&
                               (open->hang >= 0 ? here.indent == open->hang
                                                : here.indent > open->indent ||
                                                      (here.indent == 0 && open->indent == 0));
        if (continues) {
            if (open->hang < 0) open->hang = here.indent;
            if (narrow_at(open->text, true) && narrow_at(here.text, false)) open->text += ' ';
            open->text += here.text;
            open->full = text_width(line) >= full_line;
            continue;
        }
        Paragraph paragraph;
        paragraph.line = i;
        paragraph.indent = here.indent;
        paragraph.text = here.text;
        paragraph.full = text_width(line) >= full_line;
        paragraph.joins = !here.text.empty() && !heading && !is_underline(line);
        paragraphs.push_back(std::move(paragraph));
    }

    std::vector<std::pair<std::size_t, std::string>> rows;
    // On a narrow screen an indent takes at most half of it.
    const int deepest = std::max(width, 2) / 2;
    for (Paragraph& paragraph : paragraphs) {
        int hang = paragraph.hang;
        // A label, a gap of ideographic spaces, and its text: later rows go under the text,
        // and where that is too deep for the screen the gap closes to one space.
        const std::size_t label = paragraph.text.find(gap);
        if (label != std::string::npos && label > 0) {
            std::size_t end = label;
            while (paragraph.text.compare(end, std::string_view("　").size(), "　") == 0)
                end += std::string_view("　").size();
            // In whole ideographic spaces, as the documents indent.
            const int column =
                (paragraph.indent + text_width(paragraph.text.substr(0, end))) / 2 * 2;
            if (column > deepest) {
                paragraph.text.replace(label, end - label, "　");
                if (hang > deepest) hang = paragraph.indent + 2;
            } else if (hang < 0) {
                hang = column;
            }
        }
        // An item's later rows go under its text, past the bullet or the number.
        if (hang < 0) hang = paragraph.indent + (has_marker(paragraph.text) ? 2 : 0);
        const int indent = std::min(paragraph.indent, deepest);
        hang = std::min(hang, deepest);
        std::string_view rest = paragraph.text;
        bool first = true;
        do {
            const int margin = first ? indent : hang;
            const std::string row = wrap(rest, width - margin).front();
            if (row.empty() || !rest.starts_with(row)) { // not UTF-8: as it stands
                rows.emplace_back(paragraph.line, spaces(margin) + std::string(rest));
                break;
            }
            rest.remove_prefix(row.size());
            rest = without_indent(rest);
            std::string_view shown = row;
            while (shown.ends_with("　")) shown.remove_suffix(std::string_view("　").size());
            rows.emplace_back(paragraph.line, spaces(margin) + std::string(shown));
            first = false;
        } while (!rest.empty());
    }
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
