#!/usr/bin/env bash
# Runs the real console under Xvfb as an operator would: finds its windows by caption, checks their sizes and
# what the overlay shows, then closes it through "一键关闭" and "确定" and expects exit code 0.
# Usage: console_e2e.sh <console executable> <desktop dpi: 96, or 144 for a 150% desktop>
set -uo pipefail
app=$1
dpi=${2:-96}
source "$(dirname "$0")/e2e_lib.sh"
trap stop_all EXIT

start_display 3000x1800
echo "Xft.dpi: $dpi" | xrdb -merge
# A scaled desktop also asks Qt itself to scale through its environment.
if [ "$dpi" != 96 ]; then
    export QT_SCALE_FACTOR=$(awk "BEGIN{print $dpi/96}")
    export QT_SCREEN_SCALE_FACTORS=$QT_SCALE_FACTOR
fi

"$app" >"$work/app.log" 2>&1 &
app_pid=$!

backstage=$(window "后台") || fail "no backstage window"
overlay=$(window "bp前台") || fail "no overlay window"
interlude=$(window "过场画面") || fail "no interlude window"
nameboard=$(window "name") || fail "no name screen"

for pair in "$overlay:1440x810" "$interlude:1440x810" "$nameboard:1440x810" "$backstage:1265x558"; do
    id=${pair%%:*}
    [ "$(size_of "$id")" = "${pair#*:}" ] || fail "window $id is $(size_of "$id"), expected ${pair#*:} at $dpi dpi"
done

# The windows open over each other; set them apart so that every screenshot shows one window whole.
xdotool windowmove "$interlude" 1520 0
xdotool windowmove "$nameboard" 0 880
xdotool windowmove "$backstage" 1520 880

overlay_at_start() {
    shot "$overlay" "$work/overlay.png" || return 1
    [ "$("$convert" "$work/overlay.png" -format '%wx%h' info:)" = "1440x810" ] || { echo "overlay shot is not 1440x810"; return 1; }
    local point
    for point in "720 300" "5 83" "600 560"; do           # transparent middle, between the ban rows
        green_at "$work/overlay.png" $point || { echo "overlay ($point) is not keyed green"; return 1; }
    done
    for point in "5 5" "1439 81" "32 545" "1409 545" "70 700" "1439 809"; do # bands and ban discs
        ! green_at "$work/overlay.png" $point || { echo "overlay ($point) is keyed green"; return 1; }
    done
}
interlude_at_start() {
    shot "$interlude" "$work/interlude.png" || return 1
    green_at "$work/interlude.png" 720 400 || { echo "interlude (720 400) is not keyed green"; return 1; }
    ! green_at "$work/interlude.png" 720 780 || { echo "interlude band is keyed green"; return 1; }
}
eventually overlay_at_start || fail "the overlay does not show its background as laid out"
eventually interlude_at_start || fail "the interlude does not show its background as laid out"

# A ban typed as the operator does: click into survivor ban 2, type its abbreviation, press Enter.
crop "$work/overlay.png" 41x41+1334+525 "$work/sb2-before.png"
crop "$work/overlay.png" 41x41+1388+525 "$work/sb1-before.png"
xdotool mousemove --window "$backstage" 168 394 click 1
sleep 0.2
xdotool type --delay 30 fxj
xdotool key Return
ban_shown() {
    shot "$overlay" "$work/overlay-ban.png" || return 1
    crop "$work/overlay-ban.png" 41x41+1334+525 "$work/sb2-after.png"
    local changed
    changed=$(differing "$work/sb2-before.png" "$work/sb2-after.png")
    [ "${changed%.*}" -gt 400 ] || { echo "only $changed pixels of overlay sb2 changed"; return 1; }
}
eventually ban_shown || fail "the ban picture did not reach overlay sb2"
crop "$work/overlay-ban.png" 41x41+1388+525 "$work/sb1-after.png"
[ "$(differing "$work/sb1-before.png" "$work/sb1-after.png")" = 0 ] || fail "overlay sb1 changed with ban 2"

# A home logo chosen in the real file dialog: a flat colour that no background pixel has, so one pixel tells
# which box shows it.
logo_colour="200,30,30"
"$convert" -size 64x64 xc:'#c81e1e' "$work/home-logo.png"
xdotool mousemove --window "$backstage" 900 80 click 1 # "换主场队伍LOGO"
dialog=$(window "打开图片文件") || fail "the file dialog did not open"
# The dialog opens with its file name box focused; a full path and Return choose that file. No window manager
# gives the dialog the keyboard, so hand it over before typing.
xdotool windowfocus --sync "$dialog"
xdotool type --delay 10 "$work/home-logo.png"
xdotool key Return
dialog_gone() { [ -z "$(xdotool search --onlyvisible --name '^打开图片文件$' 2>/dev/null)" ]; }
if ! eventually dialog_gone; then
    import -window "$dialog" "${BPC_E2E_SHOTS:-$work}/dialog.png" 2>/dev/null
    fail "the file dialog did not take the typed path"
fi
logo_in() { # box centre x: the overlay shows the logo colour there
    shot "$overlay" "$work/overlay-logo.png" || return 1
    local seen
    seen=$(pixel "$work/overlay-logo.png" "$1" 41)
    [ "$seen" = "$logo_colour" ] || { echo "overlay ($1 41) is $seen, not the logo"; return 1; }
}
eventually logo_in 85 || fail "the home logo did not reach overlay logos"

# The side swap: the home team now plays hunter, so its logo moves to logoh and leaves logos.
xdotool mousemove --window "$backstage" 343 93 click 1 # "换边"
eventually logo_in 1368 || fail "the home logo did not move to overlay logoh with the swap"
! logo_in 85 >/dev/null || fail "overlay logos still shows the home logo after the swap"
[ -n "${BPC_E2E_SHOTS:-}" ] && cp "$work"/*.png "$BPC_E2E_SHOTS"/

# Close as the operator does: "一键关闭", then "确定" in the confirm window.
xdotool mousemove --window "$backstage" 1216 26 click 1
confirm=$(window "确认关闭") || fail "the confirm window did not open"
xdotool mousemove --window "$confirm" 52 52 click 1

expect_exit_zero "确定"
echo "PASS at $dpi dpi"
