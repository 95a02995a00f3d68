#!/usr/bin/env bash
# Runs a Windows program in the Wine session of wine_session.sh; CMake's emulator for the
# tests of a Windows build. Its exit status is the program's.
#
# Usage: wine_run.sh STATE PROGRAM [ARGUMENTS...]
set -euo pipefail
state=$1
shift
[ -s "$state/display" ] || { echo "wine-run: no Wine session in $state (wine_session.sh start)" >&2; exit 1; }
# Wine keeps the host's QT_ variables from Windows programs and passes WINEQT_ ones under
# the QT_ name instead: the tests' own settings, as QT_SCALE_FACTOR, go through so.
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"
wine_environment "$state"
# Qt Test writes its log with OutputDebugString where no console is attached, as under
# Wine: the log is read back from Wine's trace of those calls, onto standard output.
export WINEDEBUG=-all,+debugstr
debug_output() {
    perl -ne '
        if (/^[0-9a-f]+:\w+:debugstr:OutputDebugString[AW] (?:L)?"(.*)"$/) {
            my $text = $1;
            $text =~ s/\\(?:x([0-9a-fA-F]{2})|u([0-9a-fA-F]{4})|(.))/
                defined $1 ? chr(hex $1) : defined $2 ? chr(hex $2) :
                $3 eq "n" ? "\n" : $3 eq "t" ? "\t" : $3 eq "r" ? "" : $3/ge;
            $| = 1;
            print STDOUT $text;
        } elsif (!/^it looks like wine32 is missing|^multiarch needs|^execute "dpkg|^apt-get install wine32/) {
            print STDERR $_;
        }'
}
wine "$@" 2> >(debug_output)
