# Shared by the run and test commands: finding the project and installing what is missing.

HUEMINT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$HUEMINT_ROOT/scripts/lib/packages.sh"

# Installs the Debian packages among "$@" that are not installed yet: with apt-get when
# running as root or with sudo, otherwise prints the line to run and stops.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "Huemint needs these packages. Install them, then run this command again:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds one preset of CMakePresets.json; further arguments go to the
# build (a --target list, say).
build_preset() {
    local preset=$1
    shift
    (cd "$HUEMINT_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" "$@")
}

# Lets apt fetch Debian source packages: adds deb-src entries for the archives the deb
# entries already use, then updates the lists. Needs root or sudo, like ensure_packages.
ensure_deb_src() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
    local list=/etc/apt/sources.list.d/huemint-deb-src.sources
    echo "Adding deb-src entries ($list)" >&2
    local sources
    sources=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    if [ -z "$sources" ]; then  # the one-line format of older installations
        sources=$(grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /')
        list=/etc/apt/sources.list.d/huemint-deb-src.list
    fi
    sed 's/^Types: deb$/Types: deb-src/' <<<"$sources" | "${sudo[@]}" tee "$list" >/dev/null
    "${sudo[@]}" apt-get update -qq
}
