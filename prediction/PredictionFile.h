#pragma once

#include "prediction/SimuForm.h"
#include "season/Notifier.h"
#include "season/Season.h"
#include "views/GridModel.h"

#include <ctime>
#include <string>
#include <string_view>

namespace tabelix {

struct DataFolder;

// "%s_%s_%s%C%d.jsm": competition, season year, month and day of saving
// ("mmdd"), one letter for the hour from "ABCDEFGHIJKLMNPQRSTUVWXY" (no O) and
// the minute without leading zero; J1_2026_1214J5.jsm for 14 December 09:05.
// A path separator inside the competition or year becomes '_', so the file
// always lands in the program's folder.
std::string predictionFileName(const std::string& competition, const std::string& seasonYear, const std::tm& localTime);

// The file's bytes: "YYYY=" and "L=" lines, then "%d,%d,%s,%d,%d" (matchday,
// Seq, winner, home goals, away goals) for every row with an entry and for
// every match predicted in the season's records that has no row any more
// (applied, then the window shown anew), in matchday and Seq order; every
// line ends with CR LF. In a season with penalty points a level score with a
// team as winner is a draw that team won on penalties.
std::string predictionFileText(const GridModel& grid, const Season& season);

// The name of the number-th save within one minute: the name itself for the
// first, then "_2", "_3", ... before ".jsm".
std::string numberedPredictionFileName(const std::string& name, int number);

// "予想を保管": shows the output-file panel with the folder and the file name,
// disables "元画面に反映", and writes a new file atomically into the folder.
// A save never replaces a file: when the minute's name is taken the next free
// of "_2", "_3", ... is used. On success the form has no unsaved work; 0, no
// message. A failure shows "予想ファイル　OPEN不可" with the full path as
// caption; -1.
int savePredictions(SimuForm& form, const Season& season, const DataFolder& files, const std::tm& localTime);

// "確認": hides the output-file panel and enables "元画面に反映" again.
void closeOutputFilePanel(SimuForm& form);

// Offers one saved line to the grid: the first rows still without entry whose
// matchday and Seq are md and seq take the winner and the scores, provided the
// winner is "引分け" or one of the row's teams. Rows with an entry keep it.
void applySavedLine(GridModel& grid, int md, int seq, const std::string& winner, int h, int a);

// Whether a text is a prediction file: its first line begins with "YYYY="
// and its second with "L=" (any letter case), as every save writes them.
bool isPredictionText(std::string_view text);

// Reads a prediction file's text into the grid. A text that is no prediction
// file (isPredictionText) shows
// "予想ファイルではありません（1行目に YYYY=、2行目に L= が必要です）："
// with `fileName` and the caption "ファイルの誤り". "YYYY=" and "L=" give the
// file's year and category; at the "L=" line both are compared with the
// loaded season, and a difference shows
// "年度（%s）またはカテゴリー（%s）が違います" / "ファイルの誤り". Other lines
// are data lines: comma-separated, a run of commas one separator, at most 7
// fields; lines with fewer than five fields are skipped. A refusal changes no
// row; -1.
int readPredictionText(GridModel& grid, std::string_view text, const Season& season, Notifier& notifier,
                       const std::string& fileName = {});

// "前回予想FLを開く" after the dialog, with the chosen path (the system's bytes).
// A file that cannot be read shows "DATA-FL  OPEN不可" with the path as
// caption; a file that is no prediction file or of another season is refused
// as readPredictionText says. -1 then, and no row changed.
int openPredictionFile(GridModel& grid, const std::string& path, const Season& season, Notifier& notifier);

// The text of "コピー(&C)": every cell of the selected range in double quotes
// and followed by TAB, CR LF after every row. A single selected cell copies the
// whole table shown: the header row and every match row, columns 0 to 6.
std::string simuCopyText(const GridModel& grid);

} // namespace tabelix
