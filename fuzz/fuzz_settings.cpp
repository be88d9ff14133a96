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
    FUZZ_CHECK(readSettingsFile(scratch.folder(), first, notifier) == 0);
    FUZZ_CHECK(notifier.count == 0);
    FUZZ_CHECK(first.layoutIndex >= 0 && first.layoutIndex <= 2);
    FUZZ_CHECK(first.category >= 0 && first.category <= 2);
    FUZZ_CHECK(first.fontSize == 0
               || (first.fontSize >= Settings::MinFontSize && first.fontSize <= Settings::MaxFontSize));
    FUZZ_CHECK(first.resultsFile == fileNamePart(first.resultsFile));
    FUZZ_CHECK(first.resultsFile.find('/') == std::string::npos);
    FUZZ_CHECK(first.resultsFile != "." && first.resultsFile != "..");

    FUZZ_CHECK(writeSettingsFile(scratch.folder(), first, writer, notifier) == 0);
    Settings second;
    FUZZ_CHECK(readSettingsFile(scratch.folder(), second, notifier) == 0);
    if (plainValue(first.resultsFile) && plainValue(first.webAddress) && plainValue(first.baseTeam)) {
        FUZZ_CHECK(second.resultsFile == first.resultsFile);
        FUZZ_CHECK(second.webAddress == first.webAddress);
        // No base team is written as "Non".
        FUZZ_CHECK(second.baseTeam == (first.baseTeam.empty() ? std::string("Non") : first.baseTeam));
    }
    FUZZ_CHECK(second.layoutIndex == first.layoutIndex);
    FUZZ_CHECK(second.category == first.category);
    FUZZ_CHECK(second.fontPoints() == first.fontPoints());
    FUZZ_CHECK(second.initialView == first.initialView);
    return 0;
}
