#pragma once

#include "season/AtomicFile.h"

#include <string>
#include <vector>

namespace tabelix::test {

// A real atomic writer that can be told to fail: at the n-th call (1-based),
// from the n-th call on, or for every path that ends with a given name. A
// failing call writes nothing, as the atomic writer guarantees.
class FailingFileWriter : public FileWriter {
public:
    bool writeFile(const std::string& path, std::string_view bytes) override
    {
        ++calls;
        paths.push_back(path);
        const bool byCount = failAt > 0 && (calls == failAt || (failLater && calls > failAt));
        const bool byName = !failName.empty() && path.size() >= failName.size()
            && path.compare(path.size() - failName.size(), failName.size(), failName) == 0;
        if (byCount || byName)
            return false;
        return m_real.writeFile(path, bytes);
    }

    int failAt = 0;
    bool failLater = false;
    std::string failName;
    int calls = 0;
    std::vector<std::string> paths;

private:
    AtomicFileWriter m_real;
};

} // namespace tabelix::test
