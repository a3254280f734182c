// UI texts with numbered places: "{0}", "{1}" … are replaced by the arguments in order of their number.
#pragma once

#include <string>
#include <vector>

namespace game {

/// Every "{i}" of `pattern` becomes args[i]; places without an argument stay as written.
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace game
