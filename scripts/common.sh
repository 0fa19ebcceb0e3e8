# What the scripts share. Source it; don't run it.
# shellcheck shell=bash disable=SC2034

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(ccache cmake g++ juce-modules-source libbenchmark-dev libgtest-dev lld ninja-build patch pkg-config)
display_packages=(fonts-dejavu-core imagemagick libgl1-mesa-dri libglx-mesa0 libx11-dev openbox x11-utils xauth xdotool xvfb)
host_packages=(libasound2-dev)
fuzz_packages=(clang libclang-rt-14-dev llvm)
ardour_packages=(ardour)
windows_packages=(dpkg-dev g++-mingw-w64-x86-64-posix googletest libz-mingw-w64-dev)
# Without its preloader, which Debian's wine64 only suggests, Wine now and then fails to start a process: see the
# build in docs/architecture.md.
wine_packages=(wine wine64 wine64-preloader)
package_packages=(binutils zip)
package_check_packages=(sox unzip)

say() {
    echo "== $*"
}

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# quietly LOG COMMAND...: runs the command in a subshell, and shows its output only if it fails.
quietly() {
    local log=$1
    shift
    mkdir -p "$(dirname "$log")"
    "$@" > "$log" 2>&1 &
    wait $! || { cat "$log" >&2; fail "failed: $*"; }
}

# require_packages PACKAGE...: installs those that are missing on Debian 12, and names them on any other system.
require_packages() {
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        say "This is not Debian 12, so nothing is installed for you. Needed are its packages: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3)
    if ((EUID == 0)); then
        say "Installing ${missing[*]}"
    else
        say "Installing ${missing[*]} through sudo"
        command -v sudo > /dev/null || fail "there is no sudo: install these packages as root, then try again"
        apt=(sudo "${apt[@]}")
    fi
    "${apt[@]}" update || say "Some package lists could not be updated; trying with those at hand"
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" > /dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building $preset"
    quietly "$root/build/configure-$preset.log" cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
