#include "Commands.h"

#include <cstdio>

namespace tabelix::cli {

int runDemo(const Args&)
{
    std::fprintf(stderr, "tabelix: this command is not built yet\n");
    return 1;
}

} // namespace tabelix::cli
