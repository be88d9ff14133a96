// The settings file of any bytes: every value lands in its range, a file
// name never leads out of the program's folder, and what is written at close
// reads back as the same settings.

#include "FuzzSupport.h"

#include "season/DataFiles.h"
#include "season/Settings.h"

#include <fstream>

using namespace tabelix;
using namespace tabelix::fuzz;

namespace {

// Values that survive a write and a read unchanged: one line each of any
// length, no zero byte (the formats stop there).
bool plainValue(const std::string& value)
{
    return value.find('\0') == std::string::npos && value.find('\n') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScratchFolder scratch;
    static NoSyncCalls calls;
    static AtomicFileWriter writer(calls);
    scratch.empty();
    {
        std::ofstream out(nativePath(scratch.folder(), SettingsFileName), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    CountingNotifier notifier;
    Settings first;
    FUZZ_CHECK(ReadSettings(scratch.folder(), first, notifier) == 0);
    FUZZ_CHECK(notifier.count == 0);
    FUZZ_CHECK(first.LayoutIndex >= 0 && first.LayoutIndex <= 2);
    FUZZ_CHECK(first.Categ >= 0 && first.Categ <= 2);
    FUZZ_CHECK(first.FontSize == 0
               || (first.FontSize >= Settings::MinFontSize && first.FontSize <= Settings::MaxFontSize));
    FUZZ_CHECK(first.ResultsFile == fileNamePart(first.ResultsFile));
    FUZZ_CHECK(first.ResultsFile.find('/') == std::string::npos);
    FUZZ_CHECK(first.ResultsFile != "." && first.ResultsFile != "..");

    FUZZ_CHECK(WriteSettings(scratch.folder(), first, writer, notifier) == 0);
    Settings second;
    FUZZ_CHECK(ReadSettings(scratch.folder(), second, notifier) == 0);
    if (plainValue(first.ResultsFile) && plainValue(first.WebAddress) && plainValue(first.BaseTeam)) {
        FUZZ_CHECK(second.ResultsFile == first.ResultsFile);
        FUZZ_CHECK(second.WebAddress == first.WebAddress);
        // No base team is written as "Non".
        FUZZ_CHECK(second.BaseTeam == (first.BaseTeam.empty() ? std::string("Non") : first.BaseTeam));
    }
    FUZZ_CHECK(second.LayoutIndex == first.LayoutIndex);
    FUZZ_CHECK(second.Categ == first.Categ);
    FUZZ_CHECK(second.fontPoints() == first.fontPoints());
    FUZZ_CHECK(second.InitialView == first.InitialView);
    return 0;
}
