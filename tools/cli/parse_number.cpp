/*
 * Reads option text with strtod and refuses leftovers and non-finite results.
 */
#include "parse_number.h"

#include <cmath>
#include <cstdlib>

namespace tesmira {

std::optional<double> ParseDecimal(const std::string& text) {
    // For an empty text strtod gives 0 with nothing left over, which would pass the test below.
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

} // namespace tesmira
