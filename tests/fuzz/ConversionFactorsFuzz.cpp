// libFuzzer target of the conversion-factor file reader.
// Any bytes are split into lines as the text-file reader does. Every slot follows the rule for its line:
// before the first line shorter than 3 characters, a line with two double quotes whose factor strtod reads as
// finite and above 1e-50 fills its slot with the quoted name and that factor; every other slot stays
// ("unknown", 1); no filled slot gives an empty table.
#include "FuzzCheck.h"
#include "app/ConversionFactors.h"
#include "io/TextLines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    dropCarriageReturnsBeforeLineFeeds(text);
    const std::vector<std::string> lines = splitTextLines(text);
    int validCount = -1;
    const std::vector<ConversionFactor> table = parseConversionFactors(lines, validCount);
    if (validCount == 0) {
        check(table.empty());
        return 0;
    }
    check(validCount > 0 && table.size() == std::min(lines.size(), size_t(maxConversionFactors)));
    int filled = 0;
    bool ended = false;
    for (size_t i = 0; i < table.size(); i++) {
        const std::string &line = lines[i];
        ended = ended || line.size() < 3;
        const size_t open = line.find('"');
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        const double factor = close == std::string::npos ? 0 : std::strtod(line.c_str() + close + 1, nullptr);
        if (!ended && close != std::string::npos && std::isfinite(factor) && factor > 1e-50) {
            check(table[i].name == line.substr(open + 1, close - open - 1) && table[i].factor == factor);
            filled++;
        } else {
            check(table[i].name == "unknown" && table[i].factor == 1.0);
        }
    }
    check(filled == validCount);
    return 0;
}
