# Shared by the end-to-end scripts: a private Xvfb display, the console's windows found by caption, screenshots
# and pixel checks. Source it, then call start_display; the caller's EXIT trap should call stop_all.

# The real executable must reach the X display: nothing inherited may send it elsewhere. Nor may an inherited
# desktop choose its theme: a script that wants the desktop's own dialogs asks for them.
unset QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH WAYLAND_DISPLAY XDG_SESSION_TYPE
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION
convert=/usr/bin/convert
work=$(mktemp -d)
# What the file dialogs remember (Qt's visited folders, GTK's recent files) stays with the run, not the user.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
xvfb_pid=
app_pid=

fail() { echo "FAIL: $*" >&2; exit 1; }
stop_all() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

# A free display, chosen by the server itself. Usage: start_display <width>x<height>
start_display() {
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(head -1 "$work/display")
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}

# Waits are long enough for a machine busier than it has cores, where a sanitized start can take 20 s.
window() { # caption -> window id, waiting for it to be mapped, for at most a minute
    local id until=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$until" ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
is_shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

shot() { import -window "$1" "$2"; } # window -> png of what it shows
crop() { "$convert" "$1" -crop "$2" +repage "$3"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; } # count of pixels that differ
pixel() { "$convert" "$1" -format "%[pixel:p{$2,$3}]" info: | sed 's/srgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/; s/srgb(//; s/)//'; }
green_at() { [ "$(pixel "$1" "$2" "$3")" = "0,255,0" ]; }

# Runs a check again until it holds, for at most 20 s: a slow machine may still be painting.
eventually() {
    local until=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$until" ]; do "$@" 2>/dev/null && return 0; sleep 0.1; done
    "$@"
}

# Waits for the console to end and expects exit code 0.
expect_exit_zero() {
    local code until=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$until" ]; do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app_pid" 2>/dev/null && fail "the console is still running 30 s after $1"
    wait "$app_pid"
    code=$?
    app_pid=
    [ "$code" -eq 0 ] || { cat "$work/app.log" >&2; fail "exit code $code after $1"; }
}
