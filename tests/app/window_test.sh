#!/usr/bin/env bash
# Plays the real program in a real window on a virtual X server of its own, and watches it from outside.
#   window_test.sh CASE ZOOMIES PLAYTEST CONTENT
# CASE is one of those at the end.
set -uo pipefail

readonly kTimeout=30             # seconds that any one wait may take
readonly kPoll=0.05              # seconds between two looks
readonly kScreen=1280x1024x24    # tall enough for the whole window and a title bar
readonly kWindow=540x960         # the window's size on a desktop of ordinary density
readonly kAirborne=0.5           # metres above the flat ground: only a jump gets that high
readonly kPresses=3              # made before the test gives up on seeing a jump

case=$1
zoomies=$2
playtest=$3
content=$4
work=$(mktemp -d)
server=""
game=""
window=""
seen=0  # poses read so far

cleanup() {
    [[ -n $game ]] && kill -KILL "$game" 2>/dev/null
    [[ -n $server ]] && kill -TERM "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "FAILED: $*" >&2
    if [[ -s $work/stderr ]]; then
        echo "--- what the game wrote:" >&2
        cat "$work/stderr" >&2
    fi
    exit 1
}

# Waits until `condition` (a command) holds, or fails with `what` after kTimeout seconds.
await() {
    local what=$1
    shift
    local deadline=$((SECONDS + kTimeout))
    until "$@"; do
        ((SECONDS < deadline)) || fail "no $what within ${kTimeout}s"
        sleep "$kPoll"
    done
}

# Starts a virtual X server on the first free display, with any extra arguments, and exports DISPLAY.
start_server() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$kScreen" "$@" 3>"$work/display" 2>"$work/server.log" &
    server=$!
    local number
    read -r -t "$kTimeout" number <"$work/display" || fail "the X server did not start: $(cat "$work/server.log")"
    export DISPLAY=:$number
    unset WAYLAND_DISPLAY
}

# The machine has no sound device as far as the game can tell, whatever is plugged in: OpenAL may only use
# ALSA, and ALSA's configuration names no device.
no_sound_device() {
    : >"$work/asound.conf"
    export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$work/asound.conf
}

start_game() {
    XDG_DATA_HOME=$work/data "$zoomies" --verbose --seed 1 "$@" 2>"$work/stderr" &
    game=$!
}

# On the game's own content, in a scene of flat ground.
start_flat_run() {
    cp -r "$content" "$work/content" && cp "$(dirname "$0")/flat-run.yaml" "$work/content/scenes/" ||
        fail "cannot make the content folder"
    start_game --content "$work/content" --scene flat-run
}

is_running() {
    kill -0 "$game" 2>/dev/null || fail "the game ended early"
}

has_window() {
    is_running
    window=$(xdotool search --onlyvisible --name '^Zoomies$' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}

is_playing() {
    is_running
    grep -q '^state: Level = Playing$' "$work/stderr"
}

poses() {
    grep -c '^pose: ' "$work/stderr"
}

has_new_pose() {
    is_running
    (($(poses) > seen)) && seen=$(poses)
}

# The height in the latest pose.
height() {
    awk '$1 == "pose:" { y = $5 } END { print y }' "$work/stderr"
}

# Every line is the game's own, and the only warning is the one about sound.
expect_only_the_sound_warning() {
    local foreign warnings
    foreign=$(grep -Ev '^(log|warning|error|scene|state|save|sound|vibrate|ad|analytics|pose): ' "$work/stderr")
    [[ -z $foreign ]] || fail "a library wrote to the standard error: $foreign"
    warnings=$(grep -c '^warning: ' "$work/stderr")
    ((warnings == 1)) || fail "$warnings warnings, where one was expected"
    grep -q '^warning: There is no sound device' "$work/stderr" || fail "the warning is not about sound"
}

# SDL turns the request to end into closing the window, and the game ends as if the player had.
quit_game() {
    kill -TERM "$game"
    wait "$game"
    local status=$?
    game=""
    ((status == 0)) || fail "the game ended with status $status"
}

# The game in a window, the runner on its way, and a press of the pointer or the space bar made by `press`.
# A pose comes once a second of game time, and a jump lasts about as long: so the press is made half-way
# between two poses, and one of the next two finds the runner high up. A busy machine runs the game slower than
# the wall clock, so half-way is reckoned from the time between the last two poses.
play_and_press() {
    local press=$1
    start_server
    no_sound_device
    start_flat_run
    await "window" has_window
    local size
    size=$(xdotool getwindowgeometry "$window" | awk '$1 == "Geometry:" { print $2 }')
    [[ $size == "$kWindow" ]] || fail "the window is $size, where $kWindow was expected"
    xdotool mousemove --window "$window" 270 480 || fail "cannot move the pointer into the window"
    await "pose" has_new_pose
    local last=$EPOCHREALTIME now
    for ((try = 1; try <= kPresses; ++try)); do
        await "pose" has_new_pose
        now=$EPOCHREALTIME
        sleep "$(awk -v from="$last" -v to="$now" 'BEGIN { print (to - from) / 2 }')"
        $press
        for look in 1 2; do
            await "pose" has_new_pose
            last=$EPOCHREALTIME
            if awk -v y="$(height)" -v air="$kAirborne" 'BEGIN { exit !(y > air) }'; then
                expect_only_the_sound_warning
                quit_game
                echo "the runner jumped after press $try"
                return
            fi
        done
    done
    fail "$kPresses presses, and no pose found the runner in the air"
}

click() {
    xdotool click 1 || fail "cannot click"
}

press_space_bar() {
    xdotool windowfocus --sync "$window" && xdotool key space || fail "cannot press the space bar"
}

# Says one line, and fails.
expect_one_line_and_failure() {
    local expected=$1
    shift
    timeout "$kTimeout" "$@" 2>"$work/stderr"
    local status=$?
    ((status != 0 && status != 124)) || fail "the game ended with status $status, where it should refuse to start"
    local lines
    lines=$(wc -l <"$work/stderr")
    ((lines == 1)) || fail "$lines lines on the standard error, where one was expected"
    grep -q "$expected" "$work/stderr" || fail "the line does not say \"$expected\""
}

case $case in
    click-jumps)
        play_and_press click
        ;;
    space-bar-jumps)
        play_and_press press_space_bar
        ;;
    plays-on-with-one-warning-without-sound)
        # The game runs to its first pose with nothing but the one warning to say.
        start_server
        no_sound_device
        start_game
        await "window" has_window
        await "pose" has_new_pose
        expect_only_the_sound_warning
        quit_game
        ;;
    keeps-the-save-between-runs)
        # What the game saves is kept in $XDG_DATA_HOME/zoomies, for the next run.
        start_server
        no_sound_device
        start_game
        await "window" has_window
        await "save" grep -q '^save: ' "$work/stderr"
        quit_game
        compgen -G "$work/data/zoomies/*.db" >/dev/null || fail "nothing was saved under \$XDG_DATA_HOME/zoomies"
        ;;
    refuses-in-one-line-without-a-display)
        # With and without a runtime folder, where SDL looks for Wayland too; and SDL's own stand-in for a
        # display, which serves screenshots but not a player.
        mkdir -m 700 "$work/runtime"
        nowhere=(env -u DISPLAY -u WAYLAND_DISPLAY)
        expect_one_line_and_failure "there is no display" "${nowhere[@]}" -u XDG_RUNTIME_DIR "$zoomies"
        expect_one_line_and_failure "there is no display" "${nowhere[@]}" XDG_RUNTIME_DIR="$work/runtime" "$zoomies"
        start_server
        expect_one_line_and_failure "there is no display" env SDL_VIDEODRIVER=offscreen "$zoomies"
        ;;
    refuses-in-one-line-without-gl)
        start_server -extension GLX
        expect_one_line_and_failure "OpenGL ES 3.0 is not available" "$zoomies"
        ;;
    screenshot-needs-no-display)
        printf 'scene course\nwait 1\nscreenshot %s\n' "$work/shot.png" >"$work/shot.play"
        env -u DISPLAY -u WAYLAND_DISPLAY "$playtest" "$work/shot.play" 2>"$work/stderr" ||
            fail "playtest could not take the screenshot"
        # A PNG's signature, then its header's width and height.
        header=$(od -An -tx1 -N24 "$work/shot.png" | tr -d ' \n')
        [[ $header == 89504e470d0a1a0a*494844520000021c000003c0 ]] ||
            fail "not a 540 x 960 PNG: $header"
        ;;
    *)
        fail "no such case: $case"
        ;;
esac
echo "passed: $case"
