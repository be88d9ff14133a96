#pragma once

#include <string>

namespace tabelix::cli {

// The results table of a fictional league for `year`, in the results files'
// format: code page 932, half-width forms, CR LF, TAB columns, a heading line,
// the J1, J2 and J3 matches interleaved by date. About two thirds of each
// category is played; one match is called off and a few dates are not fixed.
// The same year always gives the same bytes.
std::string demoTable(int year);

// The demo's results file name for a year ("%sVK.VKG").
std::string demoFileName(int year);

} // namespace tabelix::cli
