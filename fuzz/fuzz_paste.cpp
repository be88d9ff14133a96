// The paste command on any clipboard text: conversion to code page 932, the
// half-width mapping, the work file, the build and the season file, in a
// scratch folder through the real atomic writer (without fsync, for speed).
//
// Input: byte 0 picks UTF-8 or UTF-16 (bit 0) and the category (bits 1-2);
// the rest is the text. Afterwards the pasted text must be in the work file
// or, after a build, in the season file.

#include "FuzzSupport.h"

#include "season/DataFiles.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"

using namespace tabelix;
using namespace tabelix::fuzz;

namespace {

std::string readFile(const std::string& path)
{
    std::string bytes;
    FUZZ_CHECK(readWholeFile(path, bytes));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScratchFolder scratch;
    static NoSyncCalls calls;
    static AtomicFileWriter writer(calls);
    if (size < 1)
        return 0;
    scratch.empty();

    const unsigned selector = data[0];
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    std::string table;
    if (selector & 1) {
        std::u16string utf16(length / 2, u'\0');
        for (size_t i = 0; i < utf16.size(); ++i)
            utf16[i] =
                static_cast<char16_t>(static_cast<uint8_t>(text[2 * i]) | (static_cast<uint8_t>(text[2 * i + 1]) << 8));
        table = pasteText(utf16);
    } else {
        table = pasteTextFromUtf8(std::string_view(text, length));
    }
    FUZZ_CHECK(table.find('\0') == std::string::npos);

    CountingNotifier notifier;
    SeasonSession session(scratch.folder(), writer, notifier);
    session.category = categoryName(selector >> 1);
    const std::string pasted = table;
    const int built = session.pasteConverted(std::move(table)).status;
    const Settings& settings = session.settings;

    const std::string work = readFile(nativePath(scratch.folder(), WorkFileName));
    if (built == 0) {
        checkSeason(session.season);
        // Stored: the season file holds the text and the work file is empty;
        // a failed store keeps the text in the work file.
        // A score cell broken before its shoot-out is stored joined.
        std::string stored = pasted;
        while (stored.find("\n(PK") != std::string::npos)
            joinShootOutLines(stored);
        if (work.empty())
            FUZZ_CHECK(readFile(nativePath(scratch.folder(), settings.resultsFile)) == stored);
        else
            FUZZ_CHECK(work == pasted && notifier.count > 0);
    } else {
        FUZZ_CHECK(work == pasted);
        FUZZ_CHECK(session.season.teams.empty());
    }
    return 0;
}
