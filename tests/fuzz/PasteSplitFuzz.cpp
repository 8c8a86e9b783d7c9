// libFuzzer target of the splitting of clipboard text pasted into a table.
// Without limits, the cells joined again by tabs and line ends give back the text as read (commas as
// periods, CR LF and a lone CR as LF); with limits, the block holds the first rows and of each row the first
// cells, and nothing else.
#include "FuzzCheck.h"
#include "tables/NumberText.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// The text as the split reads it: commas as periods, every line end one LF, the last line ended too.
std::string normalised(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                i++;
            c = '\n';
        }
        out += c == ',' ? '.' : c;
    }
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    return out;
}

std::string joined(const PasteBlock &block) {
    std::string out;
    for (const std::vector<std::string> &row : block.rows) {
        for (size_t c = 0; c < row.size(); c++)
            out += (c ? "\t" : "") + row[c];
        out += '\n';
    }
    return out;
}

int widestRow(const PasteBlock &block) {
    size_t widest = 0;
    for (const std::vector<std::string> &row : block.rows)
        widest = std::max(widest, row.size());
    return int(widest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const PasteBlock whole = splitPasteText(text, INT_MAX, INT_MAX);
    check(whole.rowCount == int(whole.rows.size()) && whole.columnCount == widestRow(whole));
    check(joined(whole) == normalised(text));
    for (const std::pair<int, int> &limits : {std::pair{1, 1}, {3, 2}, {50, 5}}) {
        const auto [maxRows, maxColumns] = limits;
        const PasteBlock cut = splitPasteText(text, maxRows, maxColumns);
        check(cut.rowCount == std::min(whole.rowCount, maxRows) && cut.rowCount == int(cut.rows.size()));
        check(cut.columnCount == widestRow(cut));
        for (int r = 0; r < cut.rowCount; r++) {
            const std::vector<std::string> &row = cut.rows[r], &full = whole.rows[r];
            check(row.size() == std::min(full.size(), size_t(maxColumns)));
            check(std::equal(row.begin(), row.end(), full.begin()));
        }
    }
    return 0;
}
