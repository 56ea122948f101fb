// What the fuzz targets share.
#pragma once

#include <filesystem>

namespace tesmira {

// Stops the run with the property's name when it does not hold.
void Require(bool holds, const char* property);

// A folder of this process under the temporary folder (scripts/fuzz points TMPDIR at its own
// scratch folder), removed at exit.
const std::filesystem::path& WorkFolder();

} // namespace tesmira
