#include "ui/MessageBoxNotifier.h"

#include "season/Cp932.h"

#include <QMessageBox>
#include <QString>

namespace tabelix {

void MessageBoxNotifier::messageBox(const std::string& text, const std::string& caption)
{
    const std::u16string body = toUtf16(text);
    const std::u16string title = toUtf16(caption);
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdU16String(title), QString::fromStdU16String(body),
                    QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace tabelix
