#!/usr/bin/env bash
# Start-up time and memory of Huemint, of a bare Qt window built in the same tree and of
# the colour pickers a user might choose instead that are installed, on a private virtual
# X display without a window manager; of the same natively in a private headless Sway,
# where Huemint also runs with Qt's EGL buffer integration to show what it costs, and in
# a private headless mutter (GNOME); the time of a conversion click and that of the screen
# picker's magnifier following the pointer, and Check Contrast's update. Prints the figures
# and writes them to
# bench/results.md. How it measures: bench/README.md.
#
# Usage: bash bench/run.sh [--install-peers] [--runs N]
#   --install-peers  installs the peers below first (kcolorchooser brings many KDE libraries)
#   --runs N         measured runs of each program, after one warm-up round (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"

# Each peer's Debian package and the command that opens its colour picker.
PEERS=("gcolor3:gcolor3" "yad:yad --color" "zenity:zenity --color-selection" "gpick:gpick"
       "kcolorchooser:kcolorchooser")
# The peers that run natively on Wayland, each with the package it needs there beyond
# itself: GTK has its Wayland backend built in; kcolorchooser is a Qt 5 program, and Qt 5's
# Wayland platform is a package of its own. gpick picks through X11 only.
WAYLAND_PEERS=(gcolor3: yad: zenity: kcolorchooser:qtwayland5)

usage() {
    echo "usage: bash bench/run.sh [--install-peers] [--runs N]" >&2
    exit 2
}

command_line="bash bench/run.sh${*:+ $*}"
runs=5
install_peers=no
while [ $# -gt 0 ]; do
    case $1 in
        --install-peers) install_peers=yes ;;
        --runs) [ $# -ge 2 ] || usage; runs=$2; shift ;;
        *) usage ;;
    esac
    shift
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage

ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
if [ "$install_peers" = yes ]; then
    wayland_needs=()
    for wayland_peer in "${WAYLAND_PEERS[@]}"; do
        [ -z "${wayland_peer#*:}" ] || wayland_needs+=("${wayland_peer#*:}")
    done
    ensure_packages "${PEERS[@]%%:*}" "${wayland_needs[@]}"
fi
build_preset bench --target huemint huemint-bench-floor huemint-bench-startup huemint-bench-click \
    huemint-bench-pick huemint-bench-menu huemint-bench-convert huemint-bench-contrast \
    huemint-bench-history huemint-bench-palettes huemint-bench-scale
build="$HUEMINT_ROOT/build/bench"

qt_programs=(--program Huemint "$build/app/huemint" --program "Bare Qt window" "$build/bench/huemint-bench-floor")
# Both again as on GNOME, where Qt would load its GTK theme (qt6-gtk-platformtheme).
gnome_programs=(--program "Huemint, GNOME" "env XDG_CURRENT_DESKTOP=GNOME $build/app/huemint"
                --program "Bare Qt window, GNOME" "env XDG_CURRENT_DESKTOP=GNOME $build/bench/huemint-bench-floor")
programs=("${qt_programs[@]}" "${gnome_programs[@]}")
# On Wayland, Huemint once more as it ran before it left Qt's EGL integration out.
wayland_programs=("${qt_programs[@]:0:3}"
                  --program "Huemint with EGL" "env QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl $build/app/huemint"
                  "${qt_programs[@]:3}")
versions=()
for peer in "${PEERS[@]}"; do
    package=${peer%%:*}
    command=${peer#*:}
    if command -v "${command%% *}" >/dev/null; then
        programs+=(--program "$command" "$command")
        versions+=("$package $(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo '(not from Debian)')")
        for wayland_peer in "${WAYLAND_PEERS[@]}"; do
            needs=${wayland_peer#*:}
            if [ "${wayland_peer%%:*}" = "$package" ] &&
                   { [ -z "$needs" ] || dpkg-query -W -f='${Status}' "$needs" 2>/dev/null | grep -q ' installed$'; }; then
                wayland_programs+=(--program "$command" "$command")
            fi
        done
    fi
done

# Every program starts with the same bare environment and an empty home, so that no
# settings of the user's count, on a display without a window manager, with a session bus
# of its own as on any desktop.
scratch=$(mktemp -d)
sway_dir=$(mktemp -d)  # apart: Sway's user may not enter the scratch folder
sway_pid=
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
xvfb_pid=$!
trap 'kill "$xvfb_pid" ${sway_pid:+"$sway_pid"} 2>/dev/null || true; rm -rf "$scratch" "$sway_dir"' EXIT
read -r -t 10 display <&3
mkdir -m 700 "$scratch/home" "$scratch/runtime"
# Huemint starts with a full colour history, as after a day's use.
mkdir -p "$scratch/home/.local/share/huemint"
{
    printf 'GIMP Palette\nName: Huemint history\nColumns: 8\n'
    for i in $(seq 100); do
        printf '%3d %3d %3d\t#%02X%02X%02X\n' $i $((2 * i)) $((255 - i)) $i $((2 * i)) $((255 - i))
    done
} >"$scratch/home/.local/share/huemint/history.gpl"

# The headless Sway: an output of the same size, every window floating at its own size as
# a new window opens on a desktop, no XWayland. Sway refuses to run as root: as root, the
# session belongs to nobody.
printf 'output HEADLESS-1 resolution 1280x1024\nxwayland disable\nfor_window [all] floating enable\n' \
    >"$sway_dir/config"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown nobody:"$(id -gn nobody)" "$sway_dir"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --pdeathsig TERM)
fi
"${as_user[@]}" env -i HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" PATH="$PATH" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$sway_dir/config" >/dev/null 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
    sway_socket=$(ls "$sway_dir"/sway-ipc.*.sock 2>/dev/null || true)
    [ -n "$sway_socket" ] && [ -S "$sway_dir/wayland-1" ] && break
    sleep 0.1
done
[ -n "$sway_socket" ] || { echo "bench/run.sh: the headless Sway did not start" >&2; exit 1; }

# On Sway also `huemint --pick`, right after Huemint: its frozen screen's first paint
# against the main window's. Not on X11, where the measurer saw no drawing into a window
# of the magnifier's within its 30 s, nor on GNOME, where the portal picks, in no window
# of Huemint's.
sway_programs=("${wayland_programs[@]:0:3}" --program "Huemint --pick" "$build/app/huemint --pick"
               "${wayland_programs[@]:3}")

# The bus and the services it starts talk on both outputs; only the measurer's table
# and progress are kept.
load_before=$(cut -d' ' -f1 /proc/loadavg)
table=$(env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$display" \
            LANG=C.UTF-8 GDK_BACKEND=x11 \
            dbus-run-session -- sh -c 'exec "$@" >&3 2>&4 3>&- 4>&-' sh \
            "$build/bench/huemint-bench-startup" --runs "$runs" "${programs[@]}" 3>&1 4>&2 >/dev/null 2>&1)
# The same natively on Wayland, as a Wayland session starts them: Qt and GTK pick their
# Wayland backends by themselves, with no DISPLAY to fall back to.
wayland_table=$(env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
                    WAYLAND_DISPLAY="$sway_dir/wayland-1" SWAYSOCK="$sway_socket" XDG_SESSION_TYPE=wayland \
                    LANG=C.UTF-8 \
                    dbus-run-session -- sh -c 'exec "$@" >&3 2>&4 3>&- 4>&-' sh \
                    "$build/bench/huemint-bench-startup" --sway --runs "$runs" "${sway_programs[@]}" \
                    3>&1 4>&2 >/dev/null 2>&1)
# Natively on GNOME's compositor, which draws no frames and tells no other client about
# windows: the first buffer each program commits, from its own Wayland log.
mutter_table="(mutter is not installed)"
if command -v mutter >/dev/null; then
    mutter_dir=$(mktemp -d)
    mutter_table=$(env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$mutter_dir" LANG=C.UTF-8 \
                       XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-bench \
                       dbus-run-session -- sh -c '
        mutter --headless --virtual-monitor 1280x1024 --wayland-display=wayland-bench --no-x11 >/dev/null 2>&1 &
        mutter=$!
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-bench" ] && break; sleep 0.1; done
        "$@" >&3 2>&4 3>&- 4>&-
        kill $mutter' sh \
                       "$build/bench/huemint-bench-startup" --wayland-debug --runs "$runs" "${wayland_programs[@]:0:6}" \
                       3>&1 4>&2 >/dev/null 2>&1)
    rm -rf "$mutter_dir"
fi
load_after=$(cut -d' ' -f1 /proc/loadavg)
clicks=$(env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
             "$build/bench/huemint-bench-click" --clicks 1000)
picks=$(env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
            "$build/bench/huemint-bench-pick" --moves 1000)
scales=$("$build/bench/huemint-bench-scale" --runs 200)
# In the build folder, on the disk: the scratch folder may be in memory.
history=$("$build/bench/huemint-bench-history" --adds 1000 --folder "$build")
menus=$(for forms in 0 10; do
            env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
                "$build/bench/huemint-bench-menu" --opens 200 --saved-forms "$forms"
        done)
palettes=$(env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
               "$build/bench/huemint-bench-palettes" --opens 50)
contrast=$(env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
               "$build/bench/huemint-bench-contrast" --changes 1000)

conversions=$(env -i HOME="$scratch/home" "$build/bench/huemint-bench-convert" "$build/app/huemint"
              env -i HOME="$scratch/home" "$build/bench/huemint-bench-convert" --format '{r},{g},{b},{a}' \
                  "$build/app/huemint")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
peers=$(IFS=,; echo "${versions[*]:-none installed}" | sed 's/,/, /g')
results="$HUEMINT_ROOT/bench/results.md"
cat >"$results" <<END
# Benchmark results

## Start-up and memory

$table

- Medians of $runs runs of each program, taken in turns after a warm-up round; the ratios
  divide each figure by Huemint's.
- Command: \`$command_line\`, on $(date -u +%Y-%m-%d).
- Machine: $cpu, $(nproc) cores; load average $load_before before, $load_after after.
- Display: Xvfb at 1280 × 1024 × 24 without a window manager, with a session bus.
- Qt $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null); peers: $peers.
- How it measures: [README.md](README.md).

## Where the start-up time goes

Measured on 2027-01-03 with the \`bench\` preset's program and bare window in this
environment (Xvfb, the 100-colour history, a session bus). Instructions from start to the
idle window with callgrind (\`valgrind --tool=callgrind --separate-threads=yes\`), which
repeat to within 0.1 %; steps in milliseconds from the launcher's \`main\`, from time
stamps in a build of the same code, medians of 5 starts.

| Step | Huemint | Bare Qt window |
|---|--:|--:|
| Instructions | 75.6 M | 59.3 M |
| \`dlopen\` of \`huemint-program.so\` and Qt (its relocations: 22.2 M) | 9 ms | (before \`main\`) |
| The application object: the X connection, the platform plugin | 9 ms | |
| fontconfig's configuration (\`FcInit\`, 24 M, mostly XML) | 4.6 ms | the same 24 M |
| The main window made; shown | 5.5 ms; 2 ms | |
| Page faults (\`perf stat\`) | 1,900 | 1,610 |

- **Time.** What the bare window does not do: loading the program's library, making and
  painting 21 controls and a menu bar where it has 3, and the page faults of both, which
  on this virtual machine cost more than their instructions suggest.
- Tried and left out: fontconfig's configuration read on a thread while the application
  object is made. It takes the 4.6 ms of \`FcInit\` off the main thread but slows the
  application object by about 2 ms, two threads that fault pages and map files slowing
  each other here; in turns (\`huemint-bench-startup --runs 15\`, this command's X11
  set-up) it gave 31.2 against 33.0 ms, then no difference in two runs at higher load.
  Started from the launcher before the program loads, it slowed the \`dlopen\` from 9 to
  12.5 ms.
- **Memory**, beyond the bare window's, from \`/proc/PID/smaps\`: the program's library
  0.97 MiB (of its 860 KiB of code, start-up runs 119 functions, 83 KiB, spread over 9
  of its 14 64-KiB windows, and the kernel maps 64 KiB around each fault), Qt Widgets
  0.78 MiB (the menu bar, scroll bars, line edits and the classic style), the heap 0.36
  MiB, the window's shared-memory backing store 0.28 MiB (its size), libm 0.27 MiB,
  libstdc++ 0.19 MiB, Qt Core 0.18 MiB and libpng 0.10 MiB (the icons); Huemint's
  Liberation Sans file maps 0.1 MiB less than the bare window's DejaVu Sans.
- Also tried and left out: a launcher without libstdc++ (fewer libraries searched before
  Qt's for each symbol): 0.1 MiB and 1.2 ms less, within the noise; the start-up
  functions placed together (\`-ffunction-sections\`, lld's \`--symbol-ordering-file\`
  from callgrind's list): 0.4 MiB less (30.4 against 30.8 MiB), the same time, at the
  price of another linker and an order file kept up to date.

## Native Wayland start-up and memory

$wayland_table

- In the same command, after the table above: medians of $runs runs of each program,
  in turns after a warm-up round, natively (Qt's Wayland platform,
  qt6-wayland $(dpkg-query -W -f='${Version}' qt6-wayland 2>/dev/null); GTK's Wayland backend) in a headless
  $(sway --version 2>/dev/null | sed 's/ version / /') at 1280 × 1024, scale 1, software rendering (pixman),
  every window floating, with a session bus; first paint is Sway mapping the window,
  which it does with the first buffer the program commits. "Huemint with EGL" is Huemint
  with \`QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl\`, as it started before it
  left Qt's EGL integration out.

## Natively on GNOME's compositor

$mutter_table

- In the same command: medians of $runs runs of each program, in turns after a warm-up
  round, natively in a headless $(mutter --version 2>/dev/null | head -1) at 1280 × 1024
  (\`mutter --headless\`, no XWayland) with \`XDG_CURRENT_DESKTOP=GNOME\` and a session bus;
  first paint is the program's first buffer committed to a surface, from its own log of
  Wayland requests (\`WAYLAND_DEBUG=client\`, which every program pays alike). mutter draws
  no frames: Huemint draws its own title bars, Qt's bare window its frame through EGL.

## Conversion click

On the main window with the real clipboard, on Qt's offscreen platform
(\`huemint-bench-click --clicks 1000\`, in the same command):

$(sed 's/^/- /' <<<"$clicks")

## Picking from the screen

The magnifier following the pointer on the same Xvfb, from the pointer's move to the end
of the repaint (\`huemint-bench-pick --moves 1000\`, in the same command), at its default
and with a 9 × 9 average at zoom 32 (its largest lens: 352 device pixels a side); then
the picker on frozen screens (as on wlroots), its crosshair and magnifier following it,
the same two ways:

$(sed 's/^/- /' <<<"$picks")

## The swatch's context menu

From the right button's press on the swatch to the Copy As submenu shown, through a
click on Copy As, on the same Xvfb (\`huemint-bench-menu --opens 200\`, in the same
command); between opens the menus are closed and unmapped by the server:

$(sed 's/^/- /' <<<"$menus")

## The Palettes window

From F7 in the main window to the Palettes window shown and painted, ten palettes of 100
colours each listed, on the same Xvfb (\`huemint-bench-palettes --opens 50\`, in the same
command); each open closes the window, and the next makes it anew:

$(sed 's/^/- /' <<<"$palettes")

## Converting on the command line

\`huemint --convert - --format oklch\` over lines of colours in mixed forms of CSS Color 4,
then \`--format css-rgb\`, and then a template of four placeholders, over lines of which a
quarter are \`color-mix()\` and a quarter relative colours, read from a file and written to
a pipe (\`huemint-bench-convert\`, in the same command):

$(sed 's/^/- /' <<<"$conversions")

## Check Contrast

A full update after a colour changes: the painting of translucent colours, the ratio,
the five levels, both nearest passing text colours and the ratio under each of the four
simulated visions, in the rules alone (CPU time), for opaque and translucent pairs; the
contrast grid of 20 colours computed (CPU time, goal under 50 ms); and in the window
opened with F6 on Qt's offscreen platform, from Enter in the Text box to the end of the
repaint; last the grid's window of 20 colours, from its making to its first paint (goal
under 50 ms)
(\`huemint-bench-contrast --changes 1000\`, in the same command); the goal is under 1 ms:

$(sed 's/^/- /' <<<"$contrast")

## Adding to the colour history

A colour added to a history of 100 colours, the locked, flushed and renamed write of its
file included, in the build folder (\`huemint-bench-history --adds 1000\`, in the same
command):

- $history

## A tonal scale

A colour's eleven steps, 50 to 950, each with its WCAG ratio against white and against
black (22 ratios), in CPU time (\`huemint-bench-scale --runs 200\`, 1,000 scales a run,
in the same command); the goal is under 1 ms:

$(sed 's/^/- /' <<<"$scales")
END
cat "$results"
