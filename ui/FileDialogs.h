#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tabelix {

// "別File開く": a results file of `folder` or elsewhere; empty when cancelled.
QString chooseResultsFile(QWidget* parent, const QString& folder);
// "CSVで保存…": the path to save at, starting at `proposed`; empty when cancelled.
QString chooseCsvPath(QWidget* parent, const QString& proposed);
// "Webアドレスの設定": the address the user typed, trimmed; none when cancelled.
std::optional<QString> askWebAddress(QWidget* parent, const QString& current);

} // namespace tabelix
