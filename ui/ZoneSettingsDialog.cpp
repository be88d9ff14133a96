/*
 * Edits one category and season's zones in a four-column table. Names are table items, while
 * positions and kind are spin boxes and a combo box set as cell widgets. Rows come from the stored
 * zones when the dialog opens, from the defaults on reset, or from the Add button. zones() reads
 * the rows back, and accept saves them and closes only when saving returns 0.
 */
#include "ui/ZoneSettingsDialog.h"
#include "ui/ObjectNames.h"

#include "outlook/ZoneFile.h"
#include "season/DataFiles.h"
#include "ui/WidgetHelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tabelix {

namespace {

// The order matches the header labels and the column indices passed to setItem and cellWidget.
enum Column { NameColumn, FirstColumn, LastColumn, KindColumn };

} // namespace

ZoneSettingsDialog::ZoneSettingsDialog(QWidget* parent, const DataFolder& files, std::string category, int year,
                                       int teamCount)
    : QDialog(parent)
    , m_files(files)
    , m_category(std::move(category))
    , m_year(year)
    , m_teamCount(std::max(1, teamCount))
    , m_table(new QTableWidget(0, 4, this))
{
    setObjectName(objectNames::zoneSettingsDialog);
    setWindowTitle(QStringLiteral("ゾーン設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QString::fromStdString(m_category) + QStringLiteral(" %1年 %2チーム").arg(m_year).arg(m_teamCount), this));
    m_table->setObjectName(objectNames::zoneTable);
    m_table->setHorizontalHeaderLabels(
        { QStringLiteral("名前"), QStringLiteral("最初"), QStringLiteral("最後"), QStringLiteral("種類") });
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table);

    auto* rowButtons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    add->setObjectName(objectNames::addZoneButton);
    auto* remove = new QPushButton(QStringLiteral("削除"), this);
    remove->setObjectName(objectNames::removeZoneButton);
    auto* reset = new QPushButton(QStringLiteral("既定に戻す"), this);
    reset->setObjectName(objectNames::resetZonesButton);
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    rowButtons->addWidget(reset);
    layout->addLayout(rowButtons);
    connect(add, &QPushButton::clicked, this, [this] {
        // A new row is a zone to reach, from position 1 to 1.
        addRow({ cp932(QStringLiteral("新しいゾーン")), 1, 1, false });
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // With no current row, currentRow is -1 and nothing is removed.
        if (m_table->currentRow() >= 0)
            m_table->removeRow(m_table->currentRow());
    });
    connect(reset, &QPushButton::clicked, this,
            [this] { showZones(outlook::defaultZones(m_category, m_year, m_teamCount)); });

    // Lines of this category and season that could not be read are shown:
    // OK stores the table as seen here, in their place.
    const std::vector<std::string> refused = outlook::refusedZoneLines(m_files.folder, m_category, m_year, m_teamCount);
    if (!refused.empty()) {
        QString text = QStringLiteral("読めない行があります（OKで表のとおりに置き換えます）:");
        for (const std::string& line : refused)
            text += QLatin1Char('\n') + qs(line);
        auto* note = new QLabel(text, this);
        note->setObjectName(objectNames::refusedZoneLinesNote);
        note->setWordWrap(true);
        layout->addWidget(note);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    showZones(outlook::zonesFor(m_files.folder, m_category, m_year, m_teamCount));
    resize(520, 360);
}

void ZoneSettingsDialog::addRow(const outlook::Zone& zone)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, NameColumn, new QTableWidgetItem(qs(zone.name)));
    // A stored position outside the range is clamped: a last position of 22 with 20 teams shows as
    // 20.
    const auto position = [this](int value) {
        auto* box = new QSpinBox(m_table);
        box->setRange(1, m_teamCount);
        box->setValue(std::clamp(value, 1, m_teamCount));
        return box;
    };
    m_table->setCellWidget(row, FirstColumn, position(zone.first));
    m_table->setCellWidget(row, LastColumn, position(zone.last));
    auto* kind = new QComboBox(m_table);
    kind->addItems({ QStringLiteral("目指す"), QStringLiteral("避ける") });
    // Index 0 means to reach and 1 means to avoid, which zones() reads back the same way.
    kind->setCurrentIndex(zone.toAvoid ? 1 : 0);
    m_table->setCellWidget(row, KindColumn, kind);
}

void ZoneSettingsDialog::showZones(const std::vector<outlook::Zone>& zones)
{
    m_table->setRowCount(0);
    for (const outlook::Zone& z : zones)
        addRow(z);
}

std::vector<outlook::Zone> ZoneSettingsDialog::zones() const
{
    std::vector<outlook::Zone> zones;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* name = m_table->item(row, NameColumn);
        // Tabs and line ends would break the table's lines.
        const QString text = name ? name->text().simplified() : QString();
        // The casts rely on addRow having placed these widgets in every row.
        const int first = static_cast<QSpinBox*>(m_table->cellWidget(row, FirstColumn))->value();
        const int last = static_cast<QSpinBox*>(m_table->cellWidget(row, LastColumn))->value();
        const bool avoid = static_cast<QComboBox*>(m_table->cellWidget(row, KindColumn))->currentIndex() == 1;
        // Such rows are dropped silently: first 5 and last 3 are left out, while first 5 and last
        // 5 are kept.
        if (text.isEmpty() || last < first)
            continue;
        zones.push_back({ cp932(text), first, last, avoid });
    }
    return zones;
}

void ZoneSettingsDialog::accept()
{
    // The defaults (or nothing) are stored as no lines, so the season
    // follows the program's defaults.
    std::vector<outlook::Zone> chosen = zones();
    // Zones equal to the defaults, for example after Reset and then OK, are saved as an empty
    // list.
    if (chosen == outlook::defaultZones(m_category, m_year, m_teamCount))
        chosen.clear();
    // A nonzero result keeps the dialog open, so the user can try again or cancel.
    if (outlook::saveZones(m_files, m_category, m_year, m_teamCount, chosen) != 0)
        return;
    QDialog::accept();
}

} // namespace tabelix
