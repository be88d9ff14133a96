/*
 * Builds the hint label over grid 1's viewport: fixed plain text on how to paste or open a season,
 * in a design font on the window colour, hidden until render shows it beneath the rows.
 */
#include "ui/StartHint.h"

#include "ui/GridFont.h"
#include "ui/ObjectNames.h"
#include "ui/WidgetHelpers.h"

namespace tabelix {

StartHint::StartHint(QWidget* viewport)
    : QLabel(viewport)
{
    setObjectName(objectNames::startHint);
    setText(QStringLiteral("はじめに\n"
                           "・リーグの試合日程・結果の一覧をブラウザーで全て選んでコピーし、\n"
                           "　Ctrl+V（編集 → 貼り付け）で貼り付けます。\n"
                           "　「File」→「Webサイトを開く」→「貼付け」でも同じです。\n"
                           "・保存したシーズンファイルは Ctrl+O（「File」→「別File開く」）で開きます。\n"
                           "・結果ファイルや一覧のテキストをこの窓にドロップしても読み込めます。"));
    setFont(designFont(QStringLiteral("メイリオ"), 15));
    adjustSize();
    setTextFormat(Qt::PlainText);
    setContentsMargins(12, 10, 12, 10);
    setBackground(this, Colors::WindowColor);
    hide();
}

void StartHint::render(bool shown, int rowsHeight)
{
    if (shown) {
        adjustSize();
        // With rowsHeight 40 the hint's corner is at (16, 56), 16 pixels in from the left and
        // below the last row.
        move(16, rowsHeight + 16);
    }
    setVisible(shown);
}

} // namespace tabelix
