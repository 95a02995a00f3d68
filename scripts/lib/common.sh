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
    wait_for_apt "${sudo[@]}" apt-get update -qq
    wait_for_apt "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ensure_npm_packages: npm where it is missing, then the packages of each folder of the
# tests that has a lockfile, exactly as it pins them: the readers of the exports
# (tests/consumers) and the colour libraries that made the reference tables
# (tests/color/reference, tests/reference/contrast; the tests read the tables only).
ensure_npm_packages() {
    command -v npm >/dev/null || ensure_packages "${NPM_PACKAGES[@]}"
    local folder
    for folder in tests/consumers tests/color/reference tests/reference/contrast; do
        (cd "$HUEMINT_ROOT/$folder" && npm ci --no-audit --no-fund --loglevel=error)
    done
}

# wait_for_apt COMMAND...: runs an apt-get command line and, while another package manager
# holds one of apt's locks (unattended upgrades do on a new machine), runs it again every
# few seconds, for up to HUEMINT_APT_LOCK_TIMEOUT seconds (600), saying what it waits for.
# apt-get's own DPkg::Lock::Timeout waits for dpkg's locks but not for the package lists'
# lock of apt-get update, so every lock is waited for here, the same way.
wait_for_apt() {
    local timeout=${HUEMINT_APT_LOCK_TIMEOUT:-600}
    local started=$SECONDS said="" errors held status
    errors=$(mktemp)
    while true; do
        status=0
        "$@" 2>"$errors" || status=$?
        held=$(grep -m 1 -o 'Could not get lock .*' "$errors" || true)
        if [ "$status" -eq 0 ] || [ -z "$held" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        if [ $((SECONDS - started)) -ge "$timeout" ]; then
            rm -f "$errors"
            echo "The package manager is still busy after $timeout s: $held" >&2
            echo "Let the other package manager finish (or end it), then run this command again." >&2
            return 1
        fi
        [ -n "$said" ] || echo "Waiting up to $timeout s for another package manager to finish: $held" >&2
        said=yes
        sleep 2
    done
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
    wait_for_apt "${sudo[@]}" apt-get update -qq
}
