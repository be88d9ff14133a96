#include "Commands.h"

#include <cstdio>

namespace tabelix::cli {

int runPredict(const Args&)
{
    std::fprintf(stderr, "tabelix: this command is not built yet\n");
    return 1;
}

} // namespace tabelix::cli
