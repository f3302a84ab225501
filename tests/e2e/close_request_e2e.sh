#!/usr/bin/env bash
# The window manager's close box on the backstage window, at many moments from its first appearing on: each
# request must end the real console with exit code 0. Starts run in a few lanes side by side, each lane on an
# Xvfb display of its own, beside CPU-bound processes, one and a half per core, so the machine is busier than
# it has cores, as a loaded desktop is.
# Usage: close_request_e2e.sh <console executable> <wm_close helper>
# BPC_E2E_LOAD sets the number of CPU-bound processes (0 for none).
set -uo pipefail
app=$1
wm_close=$2
lanes=3
starts_per_lane=10
latest_ms=1500 # the last request comes this long after the window is mapped
load=${BPC_E2E_LOAD:-$(($(nproc) * 3 / 2))}
# The same environment as the other end-to-end runs; each lane starts a display of its own below.
source "$(dirname "$0")/e2e_lib.sh"
lane_pids=()
load_pids=()
cleanup() {
    local pid
    for pid in "${lane_pids[@]}" "${load_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait
    rm -rf "$work"
}
trap cleanup EXIT

# One lane: its own display, then its starts one after another. Failures go to $dir/failures.
lane() {
    local n=$1
    local dir=$work/lane$n
    local xvfb_pid= app_pid= fd i k delay code
    mkdir -p "$dir"
    : >"$dir/failures"
    trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
    exec {fd}>"$dir/display"
    Xvfb -displayfd "$fd" -screen 0 1920x1200x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(head -1 "$dir/display")
    xdpyinfo >/dev/null 2>&1 || { echo "lane $n: Xvfb did not start" >>"$dir/failures"; return; }

    for i in $(seq 0 $((starts_per_lane - 1))); do
        k=$((i * lanes + n))
        delay=$((k * latest_ms / (lanes * starts_per_lane - 1)))
        "$app" >"$dir/app.log" 2>&1 &
        app_pid=$!
        if ! "$wm_close" "后台" "$delay" 60000 2>>"$dir/failures"; then
            echo "start at $delay ms: the backstage window never appeared" >>"$dir/failures"
            kill "$app_pid" 2>/dev/null
            wait "$app_pid" 2>/dev/null
            app_pid=
            continue
        fi
        for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
        if kill -0 "$app_pid" 2>/dev/null; then
            echo "close request $delay ms after mapping: still running 15 s later" >>"$dir/failures"
            kill "$app_pid" 2>/dev/null
            wait "$app_pid" 2>/dev/null
            app_pid=
            continue
        fi
        wait "$app_pid"
        code=$?
        app_pid=
        if [ "$code" -ne 0 ]; then
            echo "close request $delay ms after mapping: exit code $code" >>"$dir/failures"
            tail -5 "$dir/app.log" >>"$dir/failures"
        fi
    done
}

for _ in $(seq "$load"); do
    timeout 600 bash -c 'while :; do :; done' & # ends by itself should this script be killed
    load_pids+=($!)
done
for n in $(seq 0 $((lanes - 1))); do
    lane "$n" &
    lane_pids+=($!)
done
wait "${lane_pids[@]}"
lane_pids=()
kill "${load_pids[@]}" 2>/dev/null
wait "${load_pids[@]}" 2>/dev/null
load_pids=()

if [ -n "$(cat "$work"/lane*/failures)" ]; then
    cat "$work"/lane*/failures >&2
    echo "FAIL: $(grep -c 'close request\|never appeared\|did not start' "$work"/lane*/failures | awk -F: '{s+=$2} END{print s}') of $((lanes * starts_per_lane)) starts" >&2
    exit 1
fi
echo "PASS: $((lanes * starts_per_lane)) close requests beside $load busy processes, each ended the console with exit code 0"
