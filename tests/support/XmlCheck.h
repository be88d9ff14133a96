#pragma once

#include "TempFolder.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace tabelix::test {

// What xmllint says of a document: empty when it is well-formed XML, its
// complaint otherwise.
inline std::string xmllintErrors(const std::string& document)
{
    TempFolder scratch;
    scratch.write("doc.svg", document);
    const std::string command = "xmllint --noout '" + scratch.path("doc.svg") + "' 2>'" + scratch.path("errors") + "'";
    const int status = std::system(command.c_str());
    if (status == 0)
        return {};
    const std::string errors = scratch.read("errors");
    return errors.empty() ? "xmllint failed to run (is libxml2-utils installed?)" : errors;
}

// The character data of every <text> element of an SVG document, one per
// line, as xmllint reads it.
inline std::string svgTexts(const std::string& document)
{
    TempFolder scratch;
    scratch.write("doc.svg", document);
    const std::string command = "xmllint --xpath \"//*[local-name()='text']/text()\" '" + scratch.path("doc.svg")
        + "' >'" + scratch.path("texts") + "' 2>/dev/null";
    [[maybe_unused]] const int status = std::system(command.c_str());
    // xmllint prints the nodes as markup again.
    std::string texts = scratch.read("texts");
    for (const auto& [entity, ch] :
         { std::pair { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&apos;", "'" }, { "&amp;", "&" } }) {
        for (size_t at = 0; (at = texts.find(entity, at)) != std::string::npos; ++at)
            texts.replace(at, std::string(entity).size(), ch);
    }
    return texts;
}

} // namespace tabelix::test
