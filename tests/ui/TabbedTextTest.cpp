#include "ui/TabbedText.h"

#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace tabelix {
namespace {

// Where the text starts in the laid-out document, in pixels from the left.
qreal leftOf(QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    const QTextBlock block = found.block();
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const int inBlock = found.selectionStart() - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    return box.left() + line.cursorToX(inBlock);
}

// The key list shows its descriptions in one column, the long key's too.
TEST(TabbedText, descriptionsStartInOneColumn)
{
    const QString keys = QStringLiteral("キー操作\n\nF1\tキー操作の一覧\nCtrl+Shift+C\t画面をコピー\n\n"
                                        "F10\tメニューバーを開く\nAlt+下線の文字\tそのメニューを開く");
    QTextDocument document;
    document.setHtml(tabbedTextAsTable(keys));
    const qreal first = leftOf(document, QStringLiteral("キー操作の一覧"));
    for (const char* description : { "画面をコピー", "メニューバーを開く", "そのメニューを開く" })
        EXPECT_EQ(leftOf(document, QString::fromUtf8(description)), first) << description;
    EXPECT_GT(first, leftOf(document, QStringLiteral("Alt+下線の文字")));
    EXPECT_EQ(document.toPlainText().count(QStringLiteral("キー操作")), 2);

    // Escaped, and a text without tabs stays as it was.
    EXPECT_TRUE(tabbedTextAsTable(QStringLiteral("a<b\tc&d")).contains(QStringLiteral("a&lt;b")));
    EXPECT_EQ(tabbedTextAsTable(QStringLiteral("a<b")), QStringLiteral("a<b"));
}

} // namespace
} // namespace tabelix
