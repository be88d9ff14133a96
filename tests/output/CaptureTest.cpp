/*
 * Tests the window capture. captureStamp turns a broken-down time into a date stamp, and
 * captureFileName turns a stamp into a file name; captureStamp also puts the chosen file name on
 * the window's message line. captureWindowPicture dresses the surface for a category, grabs a
 * JPEG, then either writes it to the given folder or hands it to the clipboard, and undresses the
 * surface at the end. A recording fake surface checks that order. A failing file writer and a
 * recording notifier show how failures are reported.
 */
#include "output/Capture.h"

#include "FailingFileWriter.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabelix {
namespace {

// std::tm counts years from 1900 and months from 0, so at(2026, 2, 14, ...) stores tm_year 126 and
// tm_mon 1.
std::tm at(int year, int month, int day, int hour, int minute, int second)
{
    // Value-initialising zeroes the fields not set below, so the result depends only on the six
    // arguments.
    std::tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// The stamp is yyyymmdd, an underscore, then seconds since midnight with no padding. 14:05:09
// gives 14*3600 + 5*60 + 9 = 50709, 00:00:05 gives 5, and 23:59:59 gives 86399, the largest value.
TEST(CaptureStamp, SecondsSinceMidnightWithoutLeadingZeros)
{
    const struct {
        std::tm time;
        const char* stamp;
        const char* message;
    } cases[] = {
        { at(2026, 2, 14, 14, 5, 9), "20260214_50709", "出力File名   Form20260214_50709.jpg" },
        { at(2026, 1, 2, 0, 0, 5), "20260102_5", "出力File名   Form20260102_5.jpg" },
        { at(2025, 12, 31, 23, 59, 59), "20251231_86399", "出力File名   Form20251231_86399.jpg" },
    };
    for (const auto& c : cases) {
        // Each case gets a fresh model, so the message line checked was written by this stamp
        // alone.
        WindowModel state;
        EXPECT_EQ(captureStamp(c.time, state), c.stamp);
        EXPECT_EQ(toUtf8(state.messageLine.text), c.message);
    }
    EXPECT_EQ(captureFileName("20260102_5"), "Form20260102_5.jpg");
}

// Records what the capture does to the window, in order.
class FakeSurface : public CaptureSurface {
public:
    void dress(const std::string& category) override { calls.push_back("dress " + category); }
    void undress() override { calls.push_back("undress"); }
    // Returns whatever picture holds, so a test can clear it to stand for a grab that produced
    // nothing.
    std::string grabJpeg() override
    {
        calls.push_back("grab");
        return picture;
    }
    void setClipboardPicture(const std::string& jpeg) override { calls.push_back("clipboard " + jpeg); }

    std::string picture = "JPEGDATA";
    std::vector<std::string> calls;
};

struct CaptureWindowTest : ::testing::Test {
    test::TempFolder temp;
    test::FailingFileWriter writer;
    test::RecordingNotifier notifier;
    FakeSurface surface;
    WindowModel state;
    // A fixed time makes every capture in one test produce the same name, Form20260214_50709.jpg.
    const std::tm time = at(2026, 2, 14, 14, 5, 9);

    void capture(CaptureDestination destination)
    {
        captureWindowPicture(destination, surface, "J2", state, temp.folder(), writer, notifier, time);
    }
};

TEST_F(CaptureWindowTest, FileGoesBesideTheProgram)
{
    state.messageLine.text = "before";
    capture(CaptureDestination::File);
    EXPECT_EQ(temp.read("Form20260214_50709.jpg"), "JPEGDATA");
    // The picture is grabbed between dress and undress, so it shows the dressed window.
    EXPECT_EQ(surface.calls, (std::vector<std::string> { "dress J2", "grab", "undress" }));
    // The message names the file written.
    EXPECT_EQ(toUtf8(state.messageLine.text), "出力File名   Form20260214_50709.jpg");
    EXPECT_TRUE(notifier.messages.empty());

    surface.picture = "SECOND"; // the same second: the file is replaced
    capture(CaptureDestination::File);
    EXPECT_EQ(temp.read("Form20260214_50709.jpg"), "SECOND");
}

TEST_F(CaptureWindowTest, ClipboardGetsThePicture)
{
    capture(CaptureDestination::Clipboard);
    // The clipboard is filled while the surface is still dressed, and only then is the surface
    // undressed.
    EXPECT_EQ(surface.calls, (std::vector<std::string> { "dress J2", "grab", "clipboard JPEGDATA", "undress" }));
    EXPECT_EQ(toUtf8(state.messageLine.text), " 画面キャプチャをクリップボードにコピーしました");
    EXPECT_EQ(temp.listing(), "");
}

TEST_F(CaptureWindowTest, FailuresAreReportedAndTheWindowRestored)
{
    // With the writer failing, one message names the full target path as its caption, the surface
    // is still undressed last, and no file is left behind.
    writer.failAt = 1;
    capture(CaptureDestination::File);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "ファイルに書き込めません");
    EXPECT_EQ(notifier.messages[0].caption, temp.folder() + "Form20260214_50709.jpg");
    EXPECT_EQ(surface.calls.back(), "undress");
    EXPECT_EQ(temp.listing(), "");

    surface.calls.clear();
    surface.picture.clear(); // no picture could be made
    capture(CaptureDestination::Clipboard);
    // An empty grab skips the clipboard call but still undresses, and it adds a second notifier
    // message.
    EXPECT_EQ(surface.calls, (std::vector<std::string> { "dress J2", "grab", "undress" }));
    EXPECT_EQ(notifier.messages.size(), 2u);
}

} // namespace
} // namespace tabelix
