/*
 * Opens the CBC solver's shared library with dlopen on first use and resolves its C entry points
 * into a CbcLibrary. cbcLibrary hands every caller a pointer to one loaded copy, or null when
 * loading failed.
 */
#include "outlook/CbcLibrary.h"

#include <dlfcn.h>

namespace tabelix {

namespace {

template<typename Function> bool resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

CbcLibrary load()
{
    // The library's name with the major version the program was built against.
    void* handle = dlopen(TABELIX_CBC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return {};
    CbcLibrary cbc;
    // All entry points must resolve. Any missing one yields an all-null table, so callers see no
    // solver rather than a partial one.
    const bool complete = resolve(handle, "Cbc_newModel", cbc.newModel)
        && resolve(handle, "Cbc_deleteModel", cbc.deleteModel) && resolve(handle, "Cbc_setLogLevel", cbc.setLogLevel)
        && resolve(handle, "Cbc_addCol", cbc.addCol) && resolve(handle, "Cbc_addRow", cbc.addRow)
        && resolve(handle, "Cbc_setObjSense", cbc.setObjSense) && resolve(handle, "Cbc_solve", cbc.solve)
        && resolve(handle, "Cbc_getObjValue", cbc.getObjValue)
        && resolve(handle, "Cbc_setMaximumSeconds", cbc.setMaximumSeconds)
        && resolve(handle, "Cbc_isProvenOptimal", cbc.isProvenOptimal)
        && resolve(handle, "Cbc_getBestPossibleObjValue", cbc.getBestPossibleObjValue);
    return complete ? cbc : CbcLibrary {};
}

} // namespace

const CbcLibrary* cbcLibrary()
{
    // Loaded once, safely from the simulation's worker threads too.
    static const CbcLibrary cbc = load();
    // newModel serves as the loaded flag, since a failed load leaves every pointer null.
    return cbc.newModel != nullptr ? &cbc : nullptr;
}

} // namespace tabelix
