#pragma once

#include "AtomicFile.h"
#include "Capture.h"
#include "MessageBoxNotifier.h"
#include "QtCanvas.h"
#include "WindowCore.h"
#include "WindowLogic.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;

namespace tabelix {

class GridWidget;

// The grid font's measurer, replaced when the settings give another font.
class GridFontMeasurer : public TextMeasurer {
public:
    void setFont(const QFont& font) { m_measurer = std::make_unique<QtTextMeasurer>(font); }
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;

private:
    std::unique_ptr<QtTextMeasurer> m_measurer;
};

// The main window `Form1`: it forwards every event to the window logic and
// renders the logic's state afterwards.
class MainWindow : public QMainWindow, public WindowParts, public CaptureSurface {
    Q_OBJECT

public:
    // `folder` is the program's folder, code page 932, with its trailing
    // separator. A null notifier shows message boxes; tests give their own.
    explicit MainWindow(std::string folder, Notifier* notifier = nullptr, FileWriter* writer = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowCore& core() { return m_core; }
    GridWidget* grid(int gridNo) const { return m_grids[gridNo == 2 ? 2 : 1]; }
    QAction* action(const QString& name) const;
    QMenu* popupMenu() const { return m_popup; }
    QLineEdit* matchdayEntry() const { return m_edit1; }
    QComboBox* layoutSelector() const { return m_comboBox1; }
    QComboBox* categorySelector() const { return m_comboBox2; }
    // The clock of the capture commands, replaceable in tests.
    void setClock(std::function<std::tm()> clock) { m_clock = std::move(clock); }

    // Shows the current state: labels, colours, panels and grids.
    void render();

    // WindowParts
    void initMainLayout() override;
    int applyGridFont(int pointSize) override;
    void repaintGrid(int gridNo) override;
    void setBusyCursor(bool busy) override;
    void openUrl(const std::string& url) override;

    // CaptureSurface
    void dress(const std::string& category) override;
    void undress() override;
    std::string grabJpeg() override;
    void setClipboardPicture(const std::string& jpeg) override;

    // Commands without a dialog of their own, callable from tests.
    void pasteFromClipboard();
    void openResultsFile(const QString& path);
    void captureWindow(CaptureDestination destination);
    void fitSize();
    void copyAllCells();
    void showView(int view);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildViewMenu(QMenu* menu);
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                        void (MainWindow::*slot)());
    void wireGrid(int gridNo);
    void applyLayoutPixels();
    void placeTopBar();
    // Runs a command of the logic, then renders.
    template <typename F> void run(F&& command);

    // Menu commands.
    void openWebPage();
    void openChosenFile();
    void saveAsDatedCopy();
    void quitProgram();
    void prepareViewMenu();
    void enlargeGridFont();
    void shrinkGridFont();
    void clearRowMarks();
    void saveCapture();
    void copyCapture();
    void fitWindowToGrids();
    void redisplay();
    void setInitialView();
    void openPredictionWindow();
    void cancelPredictions();
    void openProgramFolder();
    void showExecutablePath();
    void markCurrentRow();
    void clearRowMarksFromPopup();

    MessageBoxNotifier m_messageBoxes;
    AtomicFileWriter m_atomicWriter;
    GridFontMeasurer m_measurer;
    WindowCore m_core;
    std::function<std::tm()> m_clock;
    bool m_started = false;
    std::array<unsigned long, 3> m_renderedRevision { ~0UL, ~0UL, ~0UL };

    QWidget* m_central = nullptr;
    QFrame* m_fixP = nullptr;
    QLabel* m_lseason = nullptr;
    QComboBox* m_comboBox2 = nullptr;
    QFrame* m_panel3 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLabel* m_labelSeleTeam = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QLabel* m_lflnm = nullptr;
    QLabel* m_l123 = nullptr;
    QSplitter* m_backP = nullptr;
    std::array<QWidget*, 3> m_panels {};
    std::array<QFrame*, 3> m_subPanels {};
    std::array<QLabel*, 3> m_markers {};
    std::array<QLabel*, 3> m_titles {};
    std::array<GridWidget*, 3> m_grids {};
    QFrame* m_webP = nullptr;
    QLabel* m_labelMess = nullptr;
    QLabel* m_label3 = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_lineColor = nullptr;
};

} // namespace tabelix
