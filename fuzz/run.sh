#!/usr/bin/env bash
# Builds the libFuzzer targets of the conversion rules with clang and runs them one after
# another, each for a bounded number of inputs from a fixed seed. Exits non-zero when any
# target finds a crash, a sanitizer report or a broken property.
#
#   fuzz/run.sh                             200,000 inputs each (what the test command runs)
#   fuzz/run.sh 5000000                     a longer run
#   fuzz/run.sh -1 -max_total_time=600      no input limit, ten minutes each
#
# Flags after RUNS go to libFuzzer and override the defaults (-seed=7, -max_len=256 ...).
# The seeds in fuzz/corpus/<target>/ are UTF-8 text; the targets of a box's text read
# UTF-16, so each run starts from a fresh UTF-16 copy in build/fuzz/corpus/ and leaves the
# source tree alone; read_palette, contrast_lines and read_template read bytes (a file's,
# a template's UTF-8), and get their seeds as they are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"

runs=${1:-200000}
shift $(($# > 0 ? 1 : 0))

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing; install clang and libclang-rt-14-dev (scripts/test.sh does)" >&2
    exit 1
fi
build_preset fuzz
out="$HUEMINT_ROOT/build/fuzz"

# binary name : the rule it fuzzes
targets=(read_leading_number:ReadLeadingNumber parse_hex_color:ParseHexColor component_entry:ClampComponent
         read_css_color:ReadCssColor read_css_color5:"ReadCssColor (CSS Color 5)" read_palette:ReadPalette
         contrast_lines:ContrastLineChecker read_template:ColorTemplate::Read)
# The targets that read files take their seeds' bytes as they are.
byte_targets=" read_palette contrast_lines read_template "
passed=0
failed=0
for target in "${targets[@]}"; do
    name=${target%%:*}
    rule=${target#*:}
    corpus="$out/corpus/$name"
    artifacts="$out/artifacts/$name"
    log="$out/logs/$name.log"
    rm -rf "$corpus" "$artifacts"
    mkdir -p "$corpus" "$artifacts" "$out/logs"
    for seed in "$HUEMINT_ROOT/fuzz/corpus/$name"/*; do
        if [[ $byte_targets == *" $name "* ]]; then
            cp "$seed" "$corpus/"
        else
            iconv -f UTF-8 -t UTF-16LE "$seed" >"$corpus/${seed##*/}"
        fi
    done

    status=0
    "$out/fuzz/fuzz_$name" -runs="$runs" -max_len=64 -seed=1 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$@" "$corpus" >"$log" 2>&1 || status=$?
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    crashes=$(find "$artifacts" -type f | wc -l)
    echo "fuzz $rule: ${inputs:-?} inputs, $crashes crashes"
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        continue
    fi
    failed=$((failed + 1))
    tail -n 40 "$log" >&2
    for input in "$artifacts"/*; do
        [ -e "$input" ] && echo "fuzz $rule: reproduce with $out/fuzz/fuzz_$name $input" >&2
    done
    echo "fuzz $rule: failed with exit status $status; full log in $log" >&2
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
