// Reading numbers from command-line options.
#pragma once

#include <optional>
#include <string>

namespace tesmira {

// The whole text as a finite decimal number; nothing for empty text, trailing characters,
// infinities and NaN.
std::optional<double> ParseDecimal(const std::string& text);

} // namespace tesmira
