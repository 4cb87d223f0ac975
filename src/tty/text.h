// Text as a terminal shows it: UTF-8 to characters and back, how many columns each
// character takes, and lines broken to fit a width.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lanyu::tty {

std::u32string to_u32(std::string_view utf8); // a byte that is no UTF-8 becomes U+FFFD
std::string to_utf8(std::u32string_view text);
void append_utf8(std::string& out, char32_t ch);

// Columns a character takes: 2 for every CJK character and full-width mark, and for the
// East-Asian ambiguous ones (“…” —), which a Chinese terminal draws wide; 0 for what
// takes no column (combining marks, controls).
int char_width(char32_t ch);
int text_width(std::string_view utf8);

// One line of text (no line breaks in it) in rows of at most `width` columns, broken
// where Chinese and Western text may break (never before a closing mark such as ，or 。
// where a break elsewhere is possible), and anywhere when a run is wider than a row. No
// wide character is cut at the right edge. An empty line is one empty row.
std::vector<std::string> wrap(std::string_view line, int width);

// A document written in lines of about 80 columns, laid out again for `width`: the lines
// a paragraph was broken into are joined and wrapped anew, keeping its indent and the
// indent of its later lines (an item's text under its text, not under its label), which
// a narrow screen shortens. A line continues the one above when that one was broken
// because it was full and this one is indented as a continuation: as deep as the
// paragraph's second line, or deeper than its first (at the margin, for the margin's
// prose). Blank lines, headings and their underlines, lines that start an item (・,
// "1. ", 【) and the rows of a table (a gap of ideographic spaces inside) start anew.
// Each row comes with the index of the line its paragraph starts at.
std::vector<std::pair<std::size_t, std::string>> reflow(const std::vector<std::string>& lines,
                                                        int width);

// A line without the spaces and ideographic spaces it is indented with.
std::string_view without_indent(std::string_view line);

// A game text at its line breaks ("\r\n", and a lone "\n" or "\r"); tabs become spaces
// and other controls are dropped.
std::vector<std::string> split_lines(std::string_view text);

// A full-width letter, digit or sign typed through an input method (ｆ, １, ＋) as the
// ASCII one it stands for, and the ideographic space as a space; anything else as it is.
char32_t half_width(char32_t ch);

} // namespace lanyu::tty
