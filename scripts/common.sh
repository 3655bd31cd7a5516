# Shared by the scripts beside this file, which source it. Leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${BURRACO_JOBS:-$(nproc)}
# Paths below the project are hashed relative to it, so a clone in another folder reuses the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

install_project_packages() {
    local packages
    read -ra packages <<<"$(sed 's/#.*//' scripts/packages.txt | xargs)"
    command -v npm >/dev/null || packages+=(npm)
    install_packages "${packages[@]}"
}

# build PRESET [TARGET...]: installs what is missing, configures on first use, and builds.
build() {
    local preset=$1
    shift
    install_project_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"} >&2
}

# Runs a command on a display of its own.
with_display() {
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/build/runtime}
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1280x24 -noreset' "$@"
}
