#!/usr/bin/env bash
# Runs the real console under Xvfb as an operator would: finds its windows by caption, checks their sizes and
# what the overlay shows, then closes it through "一键关闭" and "确定" and expects exit code 0.
# Usage: console_e2e.sh <console executable> <desktop dpi: 96, or 144 for a 150% desktop>
set -uo pipefail
app=$1
dpi=${2:-96}
convert=/usr/bin/convert
work=$(mktemp -d)
xvfb_pid=
app_pid=

fail() { echo "FAIL: $*" >&2; exit 1; }
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A free display, chosen by the server itself.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1920x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
echo "Xft.dpi: $dpi" | xrdb -merge
# A scaled desktop also asks Qt itself to scale through its environment.
if [ "$dpi" != 96 ]; then
    export QT_SCALE_FACTOR=$(awk "BEGIN{print $dpi/96}")
    export QT_SCREEN_SCALE_FACTORS=$QT_SCALE_FACTOR
fi

"$app" >"$work/app.log" 2>&1 &
app_pid=$!

window() { # caption -> window id, waiting for it to be mapped
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

backstage=$(window "后台") || fail "no backstage window"
overlay=$(window "bp前台") || fail "no overlay window"
interlude=$(window "过场画面") || fail "no interlude window"
nameboard=$(window "name") || fail "no name screen"

for pair in "$overlay:1440x810" "$interlude:1440x810" "$nameboard:1440x810" "$backstage:1265x558"; do
    id=${pair%%:*}
    [ "$(size_of "$id")" = "${pair#*:}" ] || fail "window $id is $(size_of "$id"), expected ${pair#*:} at $dpi dpi"
done

shot() { # window -> png of what it shows, raised above the others
    xdotool windowraise "$1"
    sleep 0.3
    import -window "$1" "$2"
}
pixel() { "$convert" "$1" -format "%[pixel:p{$2,$3}]" info: | sed 's/srgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/; s/srgb(//; s/)//'; }
expect_green() { [ "$(pixel "$1" "$2" "$3")" = "0,255,0" ] || fail "$1 ($2,$3) is $(pixel "$1" "$2" "$3"), expected keyed green"; }
expect_not_green() { [ "$(pixel "$1" "$2" "$3")" != "0,255,0" ] || fail "$1 ($2,$3) is keyed green, expected the background"; }

shot "$overlay" "$work/overlay.png"
[ "$("$convert" "$work/overlay.png" -format '%wx%h' info:)" = "1440x810" ] || fail "overlay screenshot is not 1440x810"
expect_not_green "$work/overlay.png" 5 5        # top band
expect_not_green "$work/overlay.png" 1439 81
expect_green "$work/overlay.png" 720 300        # transparent middle
expect_green "$work/overlay.png" 5 83
expect_green "$work/overlay.png" 600 560        # between the two rows of ban discs
expect_not_green "$work/overlay.png" 32 545     # a hunter ban disc
expect_not_green "$work/overlay.png" 1409 545   # a survivor ban disc
expect_not_green "$work/overlay.png" 70 700     # bottom band
expect_not_green "$work/overlay.png" 1439 809

shot "$interlude" "$work/interlude.png"
expect_green "$work/interlude.png" 720 400
expect_not_green "$work/interlude.png" 720 780

# A ban typed as the operator does: click into survivor ban 2, type its abbreviation, press Enter.
crop() { "$convert" "$1" -crop "$2" +repage "$3"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
crop "$work/overlay.png" 41x41+1334+525 "$work/sb2-before.png"
crop "$work/overlay.png" 41x41+1388+525 "$work/sb1-before.png"
xdotool windowraise "$backstage"
sleep 0.2
xdotool mousemove --window "$backstage" 168 394 click 1
xdotool type --delay 30 fxj
xdotool key Return
sleep 0.5
shot "$overlay" "$work/overlay-ban.png"
crop "$work/overlay-ban.png" 41x41+1334+525 "$work/sb2-after.png"
crop "$work/overlay-ban.png" 41x41+1388+525 "$work/sb1-after.png"
changed=$(differing "$work/sb2-before.png" "$work/sb2-after.png")
[ "${changed%.*}" -gt 400 ] || fail "the ban picture did not reach overlay sb2 ($changed pixels changed)"
[ "$(differing "$work/sb1-before.png" "$work/sb1-after.png")" = 0 ] || fail "overlay sb1 changed with ban 2"
[ -n "${BPC_E2E_SHOTS:-}" ] && cp "$work"/*.png "$BPC_E2E_SHOTS"/

# Close as the operator does: "一键关闭", then "确定" in the confirm window.
xdotool windowraise "$backstage"
xdotool mousemove --window "$backstage" 1216 26 click 1
confirm=$(window "确认关闭") || fail "the confirm window did not open"
xdotool mousemove --window "$confirm" 52 52 click 1

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "the console is still running after 确定"
wait "$app_pid"
code=$?
app_pid=
[ "$code" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit code $code"; }
echo "PASS at $dpi dpi"
