#pragma once

#include "prediction/PredictionWork.h"
#include "prediction/SimuForm.h"
#include "ui/MessageBoxNotifier.h"

#include <QFont>
#include <QMainWindow>
#include <QString>

#include <ctime>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tabelix {

class GridWidget;
class WindowCore;

// The prediction window: the open matches of the main window's season,
// the entry of predicted scores, applying them to the season, the prediction
// file and the copies. Its state lives in a SimuForm; this class forwards the
// events to the prediction core and shows the state afterwards. It reads the
// season, the base team and the program's folder through the main window's
// core, never through the main window's widgets.
class SimuWindow : public QMainWindow {
    Q_OBJECT

public:
    // Chooses a prediction file to read, starting in `folder`; an empty text
    // when the user cancels. Replaceable so tests need no dialog.
    using FileChooser = std::function<QString(QWidget* parent, const QString& folder)>;

    // With a parent window the prediction window stays a window of its own,
    // modeless, kept above its owner.
    explicit SimuWindow(WindowCore& core, QWidget* parent = nullptr);
    ~SimuWindow() override;

    SimuForm& form() { return m_form; }
    GridWidget* grid() const { return m_grid; }
    QAction* action(const QString& name) const;
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // The clock that names saved prediction files, replaceable in tests.
    void setClock(std::function<std::tm()> clock) { m_clock = std::move(clock); }

    // "予想画面表示" of the main window: a hidden window is shown beside the
    // main window and rebuilds its rows; a visible one only comes to the front.
    void openPredictionWindow();

    // Whether entries or applied predictions are not saved yet; an open cell
    // edit counts as entered.
    bool hasUnsavedPredictions();
    // The program is closing: with unsaved predictions asks whether to save
    // them first. False when the user chose to stay.
    bool offerToSavePredictions();

    // Shows the form's state: captions, labels, panels and the grid.
    void render();

signals:
    // Predictions were written into the season and the main window's grids
    // refilled: the main window shows them.
    void seasonChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    QWidget* buildTopBar(QWidget* parent);
    void buildApplyButton();
    QWidget* buildGrid(QWidget* parent);
    QWidget* buildLegendLabel(QWidget* parent);
    void buildHelpText(QWidget* parent);
    void buildNoOpenMatchesNote();
    void buildOutputFilePanel(QWidget* parent);
    void buildMenus();
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                        void (SimuWindow::*slot)());
    void placeBesideOwner();
    Notifier& notifier();
    void placeHelp();
    bool keyHook(int c, int r, QChar ch);
    void afterEntry(int c, int r, bool closeEditor, bool moved, bool changed);
    std::string baseTeam() const;

    // Event handlers.
    void showPredictionWindow();
    void activatePredictionWindow();
    void placeHelpText();
    void chooseRowAsBaseTeam(int c, int r);
    void applyPredictions();
    void closePredictionWindow();
    void closeOutputFilePanel();
    void openPredictionFile();
    void savePredictions();
    void makeBaseTeamWin();
    void copyPredictionText();
    void copyPredictionPicture();
    void togglePredictionHelp();
    // "Ver": the program's version and the folder it works in.
    void showVersion();
    // Commits an open cell edit, then the form closes.
    void prepareToClose();
    // Asks 保管 / 破棄 / キャンセル when work would be lost and acts on the
    // answer; true when the close goes on.
    bool settleUnsaved(UnsavedMoment moment);

    WindowCore& m_core;
    SimuForm m_form;
    QFont m_gridFont;
    FileChooser m_chooser;
    std::function<std::tm()> m_clock;
    bool m_placed = false;
    MessageBoxNotifier m_messageBoxes { this };

    // The bar above the grid: base team, apply and close, the key legend.
    QFrame* m_topBar = nullptr;
    QLabel* m_baseTeamLabel = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    GridWidget* m_grid = nullptr;
    // Below the grid: the colour legend, or the picture-copy note.
    QLabel* m_legendLabel = nullptr;
    QPlainTextEdit* m_helpText = nullptr;
    // Over the empty grid when the season has no open match.
    QLabel* m_noOpenMatchesNote = nullptr;
    // Where the predictions were saved, shown over the grid until confirmed.
    QFrame* m_outputFilePanel = nullptr;
    QLabel* m_outputFolderLabel = nullptr;
    QLabel* m_outputFileLabel = nullptr;
    QPushButton* m_outputFileOkButton = nullptr;
};

} // namespace tabelix
