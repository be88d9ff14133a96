#include "output/Capture.h"

#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Format.h"

namespace tabelix {

namespace {

// Undresses the window however the capture ends.
class Undress {
public:
    explicit Undress(CaptureSurface& surface)
        : m_surface(surface)
    { }
    ~Undress() { m_surface.undress(); }
    Undress(const Undress&) = delete;
    Undress& operator=(const Undress&) = delete;

private:
    CaptureSurface& m_surface;
};

} // namespace

std::string captureStamp(const std::tm& localTime, WindowModel& state)
{
    const int seconds = localTime.tm_hour * 3600 + localTime.tm_min * 60 + localTime.tm_sec;
    const std::string stamp =
        format("%04d%02d%02d_%d", localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday, seconds);
    // The name as written, date and case included: the user looks for that file.
    state.messageLine.text = jp("出力File名   ") + captureFileName(stamp);
    return stamp;
}

std::string captureFileName(const std::string& stamp)
{
    return "Form" + stamp + ".jpg";
}

void captureWindowPicture(CaptureDestination destination, CaptureSurface& surface, const std::string& category,
                          WindowModel& state, const std::string& folder, FileWriter& writer, Notifier& notifier,
                          const std::tm& localTime)
{
    surface.dress(category);
    Undress undress(surface);

    const std::string jpeg = surface.grabJpeg();
    if (jpeg.empty()) {
        notifier.messageBox(jp("画面キャプチャを作成できません"), "ERR");
        return;
    }
    if (destination == CaptureDestination::File) {
        // Beside the program, where the user finds the other files; the
        // process's current folder may be anywhere.
        const std::string name = captureFileName(captureStamp(localTime, state));
        if (!writer.writeFile(nativePath(folder, name), jpeg))
            notifier.messageBox(jp("ファイルに書き込めません"), displayPath(folder, name));
        return;
    }
    surface.setClipboardPicture(jpeg);
    state.messageLine.text = jp(" 画面キャプチャをクリップボードにコピーしました");
}

} // namespace tabelix
