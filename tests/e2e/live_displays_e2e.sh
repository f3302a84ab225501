#!/usr/bin/env bash
# The display windows keep running while the operator is in a dialog: with the countdown started, the overlay's
# count goes on and a covered overlay repaints while a logo dialog is open (the desktop's own GTK dialog, or
# Qt's), then the chosen logo shows; the count goes on under the console's own confirm window too, and "确定"
# there ends the console with exit code 0.
# Usage: live_displays_e2e.sh <console executable> <dialog: gtk or qt>
set -uo pipefail
app=$1
dialog_kind=$2
source "$(dirname "$0")/e2e_lib.sh"
trap stop_all EXIT

start_display 3000x1800
case $dialog_kind in
gtk)
    # What a GNOME, Xfce or MATE session gives Qt by itself.
    export QT_QPA_PLATFORMTHEME=gtk3
    export NO_AT_BRIDGE=1 # no accessibility bus here; spares a warning
    ;;
qt) ;;
*) fail "unknown dialog kind $dialog_kind" ;;
esac

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
backstage=$(window "后台") || fail "no backstage window"
overlay=$(window "bp前台") || fail "no overlay window"
# Apart from each other and from where the dialogs open (the top left corner).
xdotool windowmove "$overlay" 1520 0
xdotool windowmove "$backstage" 0 1200

count_area=288x64+576+572 # the overlay label "cd"
count_shot() { # -> png of the count as the overlay shows it now
    shot "$overlay" "$work/overlay-now.png" && crop "$work/overlay-now.png" "$count_area" "$1"
}
# Waits until the count differs from the one in the given png, for at most 20 s (a tick is 1 s).
count_moves_from() {
    local changed until=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$until" ]; do
        count_shot "$work/count-next.png" || return 1
        changed=$(differing "$1" "$work/count-next.png")
        [ "${changed%.*}" -gt 0 ] && { cp "$work/count-next.png" "$1"; return 0; }
        sleep 0.1
    done
    return 1
}
# Two changes of the count, with the window of the given caption open all the while.
count_runs_under() {
    count_shot "$work/count.png" || fail "no screenshot of the overlay"
    count_moves_from "$work/count.png" || fail "the overlay count stood still while $1 was open"
    count_moves_from "$work/count.png" || fail "the overlay count stopped after one tick while $1 was open"
    is_shown "$1" || fail "$1 closed by itself"
}

# "启动" shows the count from the backstage start value; a slow machine may take minutes over this script, so the
# count starts high enough never to reach 0 in it.
xdotool mousemove --window "$backstage" 1092 84 click 1 # "时间输入"
xdotool key ctrl+a
xdotool type 9999
xdotool mousemove --window "$backstage" 1076 128 click 1
count_runs_under "后台"

# A part of the overlay that no write changes: its top band and the green below it.
steady_area=900x300+300+0
eventually shot "$overlay" "$work/overlay-before.png" || fail "no screenshot of the overlay"
crop "$work/overlay-before.png" "$steady_area" "$work/steady-before.png"

xdotool mousemove --window "$backstage" 900 80 click 1 # "换主场队伍LOGO"
dialog=$(window "打开图片文件") || fail "the file dialog did not open"
# GTK names its windows' class after the program; Qt's dialog carries Qt's own class.
class=$(xprop -id "$dialog" WM_CLASS)
case $dialog_kind in
gtk) [[ $class == *'"Bpconsole"'* ]] || fail "the logo dialog is not the desktop's GTK dialog ($class)" ;;
qt) [[ $class == *'"bpconsole"'* && $class != *Bpconsole* ]] || fail "the logo dialog is not Qt's ($class)" ;;
esac
count_runs_under "打开图片文件"

# The dialog laid over the overlay and taken away again: the overlay must paint what it uncovers.
xdotool windowmove "$dialog" 1620 20
sleep 0.5
xdotool windowmove "$dialog" 0 0
steady_again() {
    shot "$overlay" "$work/overlay-after.png" || return 1
    crop "$work/overlay-after.png" "$steady_area" "$work/steady-after.png"
    local changed
    changed=$(differing "$work/steady-before.png" "$work/steady-after.png")
    [ "${changed%.*}" -eq 0 ] || { echo "$changed pixels of the overlay still differ"; return 1; }
}
eventually steady_again || fail "the overlay did not repaint what the dialog uncovered"
count_runs_under "打开图片文件"

# A flat colour that no background pixel has, so one pixel tells that the logo arrived.
logo_colour="30,60,200"
"$convert" -size 64x64 xc:'#1e3cc8' "$work/home-logo.png"
# No window manager gives the dialog the keyboard: hand it over before typing. GTK opens its location field on
# the leading slash.
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$work/home-logo.png"
sleep 0.3
xdotool key Return
dialog_gone() { ! is_shown "打开图片文件"; }
eventually dialog_gone || fail "the file dialog did not take the typed path"
logo_shown() {
    shot "$overlay" "$work/overlay-logo.png" || return 1
    [ "$(pixel "$work/overlay-logo.png" 85 41)" = "$logo_colour" ]
}
eventually logo_shown || fail "the chosen logo did not reach overlay logos"

# The console's own modal window: the count goes on under it, and "确定" ends the console.
xdotool mousemove --window "$backstage" 1216 26 click 1 # "一键关闭"
confirm=$(window "确认关闭") || fail "the confirm window did not open"
count_runs_under "确认关闭"
xdotool mousemove --window "$confirm" 52 52 click 1
expect_exit_zero "确定"
echo "PASS: the displays ran on under the $dialog_kind logo dialog and the confirm window"
