# Sourced by the Wine session's scripts.
# wine_environment STATE: points Wine at the session's prefix and display in STATE.
wine_environment() {
    export WINEPREFIX="$1/prefix" DISPLAY=":$(cat "$1/display")"
    # No Mono or Gecko, whose installers a new prefix offers; and no menu entries, which
    # Wine would write into the user's own desktop menus for the prefix's shortcuts.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
