/*
 * Writes a view as JSON by hand. jsonString escapes each text and checks its UTF-8 through
 * utf8CodeAt. gridJson writes the fixed keys, the cell rows and the marks with two-space
 * indentation. Titles and cells pass through the caller's encoder before escaping; mark names are
 * escaped as given.
 */
#include "output/JsonExport.h"

#include "output/Utf8Scan.h"

#include <cstdio>

namespace tabelix {

std::string jsonString(const std::string& utf8)
{
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size();) {
        const char ch = utf8[i];
        const auto b = static_cast<unsigned char>(ch);
        // Quote and backslash get a backslash in front; the three common control characters get
        // their short escapes.
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
            ++i;
        } else if (ch == '\n') {
            out += "\\n";
            ++i;
        } else if (ch == '\r') {
            out += "\\r";
            ++i;
        } else if (ch == '\t') {
            out += "\\t";
            ++i;
        } else if (b < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", b);
            out += escape;
            ++i;
        } else if (size_t length = 0; utf8CodeAt(utf8, i, length), length > 0) {
            out.append(utf8, i, length);
            i += length;
        } else {
            out += "\\ufffd";
            ++i;
        }
    }
    out += '"';
    return out;
}

std::string gridJson(int view, const std::string& title, const GridModel& grid, const std::vector<CellMark>& marks,
                     const TextEncoder& encode, int predictedMatches)
{
    std::string out = "{\n";
    out += "  \"view\": " + std::to_string(view) + ",\n";
    out += "  \"title\": " + jsonString(encode(title)) + ",\n";
    // Both prediction keys appear only for a positive count. Zero or below leaves the object as
    // for a view without predictions.
    if (predictedMatches > 0) {
        out += "  \"predicted\": true,\n";
        out += "  \"predictedMatches\": " + std::to_string(predictedMatches) + ",\n";
    }
    out += "  \"fixedRows\": " + std::to_string(GridModel::fixedRows()) + ",\n";
    out += "  \"fixedCols\": " + std::to_string(grid.fixedCols()) + ",\n";
    out += "  \"cells\": [";
    for (int r = 0; r < grid.rowCount(); ++r) {
        // The first row opens without a comma, and an empty grid gives "cells": [] on one line.
        out += r == 0 ? "\n    [" : ",\n    [";
        for (int c = 0; c < grid.colCount(); ++c) {
            if (c > 0)
                out += ", ";
            out += jsonString(encode(grid.cell(c, r).str()));
        }
        out += ']';
    }
    out += grid.rowCount() > 0 ? "\n  ],\n" : "],\n";
    out += "  \"marks\": [";
    for (size_t k = 0; k < marks.size(); ++k) {
        const CellMark& mark = marks[k];
        out += k == 0 ? "\n    " : ",\n    ";
        out += "{\"row\": " + std::to_string(mark.row) + ", \"col\": " + std::to_string(mark.col) + ", \"names\": [";
        for (size_t n = 0; n < mark.names.size(); ++n) {
            if (n > 0)
                out += ", ";
            out += jsonString(mark.names[n]);
        }
        out += "]}";
    }
    // Marks follow the same pattern: with none, the array closes on the same line as "marks": [.
    out += marks.empty() ? "]\n" : "\n  ]\n";
    out += "}\n";
    return out;
}

} // namespace tabelix
