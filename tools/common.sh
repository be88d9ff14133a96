# Shared by ./run and ./test: package installation and the build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TABELIX_BUILD:-$ROOT/build}"

installPackages() {
    local list="$1" missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$list"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ "$(id -u)" -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq || true
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Every configure of a build folder starts from the same options, warnings as
# errors included, so that ./run and ./test give `build` the same ones: the
# second of them builds only what the first did not, and nothing twice. The
# top CMakeLists compiles through ccache when it is installed.
configureProject() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABELIX_WERROR=ON "$@" >/dev/null
}

# buildProject DIR [cmake options]: configures DIR and builds every target.
buildProject() {
    local dir="$1"
    configureProject "$@"
    cmake --build "$dir" -j"$(nproc)"
}

# buildPrograms DIR TARGET...: configures DIR and builds only the targets named
# (with what they need), no test and no benchmark.
buildPrograms() {
    local dir="$1"; shift
    configureProject "$dir"
    cmake --build "$dir" -j"$(nproc)" --target "$@"
}
