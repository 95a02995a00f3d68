# Sourced: start_installed PROGRAM starts an installed Huemint from another working folder
# on the offscreen platform and passes when it is still running after two seconds.
start_installed() {
    local program=$1 status=0
    (cd / && QT_QPA_PLATFORM=offscreen timeout 2 "$program") || status=$?
    if [ "$status" -ne 124 ]; then
        echo "FAIL: $program ended with status $status instead of running" >&2
        return 1
    fi
}
