#pragma once

#include <csv.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabelix::test {

using Cells = std::vector<std::vector<std::string>>;

// Reads CSV with libcsv, strictly, keeping spaces: the records' fields.
inline Cells readCsv(const std::string& text)
{
    struct Reader {
        Cells rows;
        std::vector<std::string> row;
    } reader;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const auto field = [](void* s, size_t length, void* data) {
        static_cast<Reader*>(data)->row.emplace_back(static_cast<const char*>(s), length);
    };
    const auto record = [](int, void* data) {
        auto* r = static_cast<Reader*>(data);
        r->rows.push_back(std::move(r->row));
        r->row.clear();
    };
    const size_t used = csv_parse(&parser, text.data(), text.size(), field, record, &reader);
    EXPECT_EQ(used, text.size()) << "CSV not read to the end: " << csv_strerror(csv_error(&parser));
    EXPECT_EQ(csv_fini(&parser, field, record, &reader), 0) << csv_strerror(csv_error(&parser));
    csv_free(&parser);
    return reader.rows;
}

// The "cells" of a JSON export, read with a standard JSON parser.
inline Cells jsonCells(const nlohmann::json& doc)
{
    Cells rows;
    for (const auto& row : doc.at("cells")) {
        std::vector<std::string> cells;
        for (const auto& cell : row)
            cells.push_back(cell.get<std::string>());
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Cells written back as the copy text writes them: each followed by a tab,
// one in double quotes when it holds a line feed, every row ended by CR LF.
// Read-back cells that give the copy text byte for byte are its cells.
inline std::string asCopyText(const Cells& rows)
{
    std::string out;
    for (const auto& row : rows) {
        for (const auto& cell : row)
            out += (cell.find('\n') != std::string::npos ? "\"" + cell + "\"" : cell) + "\t";
        out += "\r\n";
    }
    return out;
}

} // namespace tabelix::test
