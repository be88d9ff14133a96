#pragma once

#include "season/AtomicFile.h"
#include "season/Notifier.h"
#include "views/WindowModel.h"

#include <ctime>
#include <string>

namespace tabelix {

// The stamp of a capture, "YYYYMMDD_S" with S the seconds since midnight of
// `localTime` without leading zeros. Shows the name of the file it gives
// (captureFileName) in the message line.
std::string captureStamp(const std::tm& localTime, WindowModel& state);

// "Form" + stamp + ".jpg".
std::string captureFileName(const std::string& stamp);

enum class CaptureDestination { File, Clipboard };

// The window's side of a capture.
class CaptureSurface {
public:
    virtual ~CaptureSurface() = default;

    // Shows the category as a plain label where the category selector stands,
    // hides both selectors and shows the program's name at the right end of
    // the message line.
    virtual void dress(const std::string& category) = 0;
    // Undoes dress().
    virtual void undress() = 0;
    // The dressed window in a picture of the window's outer size, as JPEG
    // bytes of quality 90; empty when no picture could be made.
    virtual std::string grabJpeg() = 0;
    // Puts the picture on the clipboard.
    virtual void setClipboardPicture(const std::string& jpeg) = 0;
};

// Takes the picture of the dressed window and writes it beside the program
// (`folder`, the system's bytes, ends with a separator) or puts it on the clipboard. The window is
// undressed on every path.
void captureWindowPicture(CaptureDestination destination, CaptureSurface& surface, const std::string& category,
                          WindowModel& state, const std::string& folder, FileWriter& writer, Notifier& notifier,
                          const std::tm& localTime);

} // namespace tabelix
