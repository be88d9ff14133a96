#pragma once

#include "output/Capture.h"

class QWidget;

namespace tabelix {

class MessageRow;
class TopBar;

// The main window as the captures see it: dressed with the category and the
// program's name, grabbed at its outer size as a JPEG.
class WindowCapture : public CaptureSurface {
public:
    WindowCapture(QWidget* window, TopBar* topBar, MessageRow* messageRow);

    void dress(const std::string& category) override;
    void undress() override;
    // The strip the window's frame takes is left in the button face colour.
    std::string grabJpeg() override;
    void setClipboardPicture(const std::string& jpeg) override;

private:
    QWidget* m_window;
    TopBar* m_topBar;
    MessageRow* m_messageRow;
};

} // namespace tabelix
