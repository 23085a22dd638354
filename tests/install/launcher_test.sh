#!/usr/bin/env bash
# Starts the staged launcher as players would. The first start makes the game folder from the
# shipped data and starts the game there; a later start keeps what the player changed and
# brings back what is missing; BOXYARD_GAME_DIR and XDG_DATA_HOME choose the folder.
set -euo pipefail
stage=$1
work=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/home"
work=$(readlink -f "$work")  # the kernel reports resolved paths
usr=$stage/usr
launcher=$usr/games/boxyard
shipped=$usr/share/boxyard
program=$(readlink -f "$usr/lib/games/boxyard/boxyard")
# As installed by a package: players can't write the shipped copy, so neither could their copies.
chmod -R a-w "$shipped"

pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

running() {  # the process exists and has not ended
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d ' ' -f 1)
  [ -n "$state" ] && [ "$state" != Z ]
}

# play FOLDER [NAME=VALUE...]: starts the launcher in a clean environment plus the given
# variables, waits until the launcher has become the game program running in FOLDER, checks
# that the game stays up, then closes it.
play() {
  local folder=$1 tries=0 cwd
  shift
  env -u BOXYARD_GAME_DIR -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "$@" "$launcher" >"$work/game.log" 2>&1 &
  pid=$!
  until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ]; do
    running "$pid" || { cat "$work/game.log"; fail "the launcher ended without starting the game"; }
    tries=$((tries + 1))
    [ "$tries" -lt 400 ] || fail "the launcher did not start the game within 20 s"
    sleep 0.05
  done
  cwd=$(readlink "/proc/$pid/cwd")
  [ "$cwd" = "$folder" ] || fail "the game runs in '$cwd', not in '$folder'"
  sleep 0.5
  running "$pid" || { cat "$work/game.log"; fail "the game ended during start-up"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

# The first start: a fresh XDG_DATA_HOME with a space and non-ASCII letters in its path.
data_home="$work/データ 置き場"
game=$data_home/boxyard
play "$game" XDG_DATA_HOME="$data_home"
diff -r "$shipped" "$game" || fail "the game folder is not a copy of the shipped data"
[ -f "$game/DATA/M1.mzf" ] || fail "no first level in the game folder"
locked=$(find "$game" ! -perm -u+w)
[ -z "$locked" ] || fail "the player can't write: $locked"

# The player solves and edits levels and saves a game; a picture goes missing.
cp "$game/DATA/M2.mzf" "$game/DATA/M1.mzf"
printf '1\r\n2\r\n' >"$game/DATA/G1.mzf"
picture=$(cd "$game/BMP" && ls | head -n 1)
rm "$game/BMP/$picture"
play "$game" XDG_DATA_HOME="$data_home"
cmp -s "$shipped/DATA/M2.mzf" "$game/DATA/M1.mzf" || fail "the player's level was overwritten"
[ "$(cat "$game/DATA/G1.mzf")" = $'1\r\n2\r' ] || fail "the saved game was changed"
cmp -s "$shipped/BMP/$picture" "$game/BMP/$picture" || fail "the missing $picture is not back"
[ -n "$(find "$game/BMP/$picture" -perm -u+w)" ] || fail "the restored $picture is read-only"

# A relative XDG_DATA_HOME doesn't count: the folder is then under HOME.
play "$work/home/.local/share/boxyard" XDG_DATA_HOME=relative/path
[ -f "$work/home/.local/share/boxyard/DATA/M1.mzf" ] || fail "no game folder under HOME"

# BOXYARD_GAME_DIR wins over XDG_DATA_HOME.
chosen="$work/別の フォルダ/遊ぶ"
play "$chosen" BOXYARD_GAME_DIR="$chosen" XDG_DATA_HOME="$data_home"
diff -r "$shipped" "$chosen" >/dev/null || fail "BOXYARD_GAME_DIR was not filled"
