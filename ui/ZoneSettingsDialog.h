#pragma once

#include "outlook/Zones.h"

#include <QDialog>

#include <string>
#include <vector>

class QTableWidget;

namespace tabelix {

struct DataFolder;

// "ゾーン設定…": the zones of the shown category and season as a table (name,
// first and last position, to reach or to avoid), which the user edits, adds
// to, removes from or resets to the season's defaults. OK stores them in the
// user's zone table in the program's folder; zones equal to the defaults
// remove the season's lines there, so later changes to the defaults apply.
class ZoneSettingsDialog : public QDialog {
public:
    ZoneSettingsDialog(QWidget* parent, const DataFolder& files, std::string category, int year, int teamCount);

    // The zones as the table holds them now; rows that cannot be read (no
    // name, positions out of order) are left out.
    std::vector<outlook::Zone> zones() const;
    // Fills the table.
    void showZones(const std::vector<outlook::Zone>& zones);

    void accept() override;

private:
    void addRow(const outlook::Zone& zone);

    const DataFolder& m_files;
    std::string m_category;
    int m_year;
    int m_teamCount;
    QTableWidget* m_table;
};

} // namespace tabelix
