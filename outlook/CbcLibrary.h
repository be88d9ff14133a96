#pragma once

#include <coin/Cbc_C_Interface.h>

namespace tabelix {

// The entry points of the integer-program solver the outlook uses. The solver
// library and its numeric libraries take several milliseconds to load, so it is
// loaded on the first question that needs it, not at every program start: the
// command-line tool prints standings without it.
struct CbcLibrary {
    decltype(&Cbc_newModel) newModel = nullptr;
    decltype(&Cbc_deleteModel) deleteModel = nullptr;
    decltype(&Cbc_setLogLevel) setLogLevel = nullptr;
    decltype(&Cbc_addCol) addCol = nullptr;
    decltype(&Cbc_addRow) addRow = nullptr;
    decltype(&Cbc_setObjSense) setObjSense = nullptr;
    decltype(&Cbc_solve) solve = nullptr;
    decltype(&Cbc_getObjValue) getObjValue = nullptr;
    decltype(&Cbc_setMaximumSeconds) setMaximumSeconds = nullptr;
    decltype(&Cbc_isProvenOptimal) isProvenOptimal = nullptr;
    decltype(&Cbc_getBestPossibleObjValue) getBestPossibleObjValue = nullptr;
};

// The loaded solver, or null when its library is not installed or lacks an
// entry point; callers then answer without it.
const CbcLibrary* cbcLibrary();

} // namespace tabelix
