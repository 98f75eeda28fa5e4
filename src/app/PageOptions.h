#pragma once
// The page's command line: the query of its address ("seed=3&skip-story&show-all-map")
// read as the options it names, for the same parser as the desktop's.

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The query as arguments: each `key=value` gives "--key" and "value", a bare `key` gives
/// "--key". Percent escapes and '+' (a space) are decoded; empty pieces are skipped.
std::vector<std::string> ArgsFromQuery(std::string_view query);

/// Empty when every option of the query suits a page; else one line naming the first that
/// only a desktop run can use (the window choice, files of this machine, scripted runs).
std::string CheckPageQuery(std::string_view query);

/// The usage text with only the options a page takes (what `?help` shows).
std::string PageUsageText();

}  // namespace app
