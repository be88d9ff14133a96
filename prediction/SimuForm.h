#pragma once

#include "prediction/PredictionRow.h"
#include "season/Season.h"
#include "views/Canvas.h"
#include "views/Color.h"
#include "views/GridModel.h"

#include <string>

namespace tabelix {

// The output-file panel shown after saving predictions.
struct OutputFilePanel {
    bool visible = false;
    std::string folder; // the program's folder, ending with the path separator
    std::string fileName;
};

// The platform-free state of the prediction window. The window renders it; the
// command-line tool and the tests drive it directly. Texts are code page 932.
struct SimuForm {
    bool visible = false;
    GridModel grid;
    PredictionRows rows;
    std::string caption;
    std::string legendLabel; // bottom label: colour legend, or the picture-copy note
    std::string baseTeamLabel; // "基準チーム： " and the base team
    bool applyEnabled = true; // "元画面に反映"
    bool helpVisible = false;
    Color helpColor = 0xFFFFC8;
    OutputFilePanel outputPanel;
    int windowWidth = 0; // outer width from the grid's columns

    // The season the rows were built for ("competition\nyear"): entries kept
    // across a close return to their rows only on the same season.
    std::string seasonKey;
    // The entries as the last save, discard or build left them
    // (entriesSnapshot); the grid differing from it is unsaved work.
    std::string savedEntries;
    // Predictions were applied to the season since the last save.
    bool appliedUnsaved = false;

    SimuForm();
};

// "基準チーム： " followed by the base team ("Non" when none is chosen).
std::string baseTeamText(const std::string& baseTeam);

// The entry cells of every match row with the row's key, as one text: two
// grids with equal snapshots hold the same entries.
std::string entriesSnapshot(const GridModel& grid);

// The window becomes visible: every row rebuilt from the season records, the
// panel hidden, the button enabled, the caption set. Entries of the rows
// shown before return to the rows of the same matches when the season is the
// same (competition and year); another season starts with "-" everywhere and
// nothing unsaved. w is the width of "0" in the grid font. The current cell
// goes to the first home score when there is a match row.
void showPredictionWindow(SimuForm& form, const Season& season, const std::string& baseTeam, int w);

// Activation and resizing refresh the base-team text.
void activatePredictionWindow(SimuForm& form, const std::string& baseTeam);

// "Help" shows or hides the help text.
void togglePredictionHelp(SimuForm& form);

// Where the help text goes when it is shown: at the grid's left edge, its
// bottom on the grid's bottom, as wide as the grid less the vertical scroll
// bar and 3 pixels; its height stays as designed.
Rect helpRect(const Rect& grid, int topBarHeight, int helpHeight, int scrollBarWidth);

// "閉じる": releases the rows' list and hides the window; the grid keeps its
// cells and entries for the next show.
void closePredictionWindow(SimuForm& form);

// What the window says over its empty grid when the season has no open match
// left to predict; empty when there are rows.
std::string noOpenMatchesNote(const SimuForm& form);

// The note the bottom label keeps after a picture copy.
void noteImageCopied(SimuForm& form);

} // namespace tabelix
