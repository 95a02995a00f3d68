#!/usr/bin/env bash
# The set-up's apt-get calls (wait_for_apt) against apt's own locks, taken in a stand-in
# apt state as another package manager takes them: a lock released in time is waited for,
# one that stays held ends the wait with a message naming it, and a failure that is no
# lock is not waited on.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"

work=$(mktemp -d)
holders=()
trap 'kill "${holders[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/dpkg" "$work/sources"
: >"$work/dpkg/status"
apt=(apt-get -o "Dir::State::status=$work/dpkg/status" -o "Dir::State::Lists=$work/lists"
     -o "Dir::Cache=$work/cache" -o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$work/sources")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# hold LOCK SECONDS: holds LOCK for SECONDS in the background, with the kind of lock
# (fcntl) that apt and dpkg take, and returns once it is held.
hold() {
    rm -f "$work/held"
    python3 -c '
import fcntl, sys, time
lock = open(sys.argv[1], "a")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[3], "w").close()
time.sleep(float(sys.argv[2]))' "$1" "$2" "$work/held" &
    holders+=($!)
    while [ ! -e "$work/held" ]; do sleep 0.1; done
}

# run TIMEOUT ARGS...: wait_for_apt with that timeout on the stand-in state; sets status,
# took (seconds) and said (its standard error).
run() {
    local timeout=$1
    shift
    local started=$SECONDS
    status=0
    HUEMINT_APT_LOCK_TIMEOUT=$timeout wait_for_apt "${apt[@]}" "$@" >/dev/null 2>"$work/said" || status=$?
    took=$((SECONDS - started))
    said=$(cat "$work/said")
}

# A free state: at once, without a word of waiting.
run 60 update
[ "$status" -eq 0 ] && [ "$took" -le 2 ] || fail "update without a lock: status $status after $took s"
[[ $said != *Waiting* ]] || fail "update without a lock said: $said"

# The package lists' lock of apt-get update, and dpkg's frontend lock of apt-get install,
# each held for 4 s: waited for, said once, then the command runs.
for case in "update lists/lock" "install dpkg/lock-frontend"; do
    read -r command lock <<<"$case"
    hold "$work/$lock" 4
    run 60 "$command" -y
    [ "$status" -eq 0 ] || fail "$command after $lock was freed: status $status: $said"
    [ "$took" -ge 3 ] || fail "$command did not wait for $lock: $took s"
    [ "$(grep -c "^Waiting up to 60 s for another package manager to finish: Could not get lock $work/$lock" \
          <<<"$said")" -eq 1 ] || fail "$command said, waiting for $lock: $said"
done

# A lock that stays held: given up after the timeout, with a message naming the lock and
# what to do.
hold "$work/lists/lock" 60
run 3 update
[ "$status" -ne 0 ] || fail "update succeeded while the lists' lock was held"
[ "$took" -ge 3 ] && [ "$took" -le 10 ] || fail "update gave up after $took s, not 3"
grep -q "^The package manager is still busy after 3 s: Could not get lock $work/lists/lock" <<<"$said" &&
    grep -q "then run this command again" <<<"$said" || fail "update said, giving up: $said"

# Another failure is apt-get's own: returned at once, with apt-get's message.
run 60 install -y huemint-no-such-package
[ "$status" -ne 0 ] && [ "$took" -le 2 ] || fail "a missing package: status $status after $took s"
grep -q "Unable to locate package huemint-no-such-package" <<<"$said" || fail "a missing package said: $said"

[ "$failures" -eq 0 ] && echo "PASS: wait_for_apt waits for apt's locks"
exit $((failures > 0))
