/*
 * Three modal dialogs that return the user's choice, with an empty string or nullopt meaning
 * cancelled.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace tabelix {

QString chooseResultsFile(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QStringLiteral("読込む結果Fileを指定"), folder,
                       QStringLiteral("結果File (*.VKG);;TEXT (*.txt);;全てのファイル (*.*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Preselects the results filter, although text and all-files filters stay offered.
    dialog.selectNameFilter(QStringLiteral("結果File (*.VKG)"));
    // An accepted dialog with no selection counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString chooseCsvPath(QWidget* parent, const QString& proposed)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("CSVで保存"), proposed, QStringLiteral("CSV (*.csv)"));
}

std::optional<QString> askWebAddress(QWidget* parent, const QString& current)
{
    bool accepted = false;
    const QString address =
        QInputDialog::getText(parent, QStringLiteral("Webアドレスの設定"),
                              QStringLiteral("貼り付ける試合一覧のページのアドレス（http:// または https://）："),
                              QLineEdit::Normal, current, &accepted);
    if (!accepted)
        return std::nullopt;
    // Trimming happens only after acceptance, so accepting a blank field gives an empty string,
    // not nullopt.
    return address.trimmed();
}

} // namespace tabelix
