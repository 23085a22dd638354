#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, sets up a writable game folder and starts the game there.
# The folder keeps the player's levels between runs: shipped files are copied only where the
# player has none, so solved limits and edited levels survive and the repo is never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
BOXYARD_TARGETS="boxyard boxyard_data" "$root/scripts/build.sh" "$root/build"
game="${BOXYARD_GAME_DIR:-$root/play}"
for folder in DATA BMP SOUND; do
  mkdir -p "$game/$folder"
  cp -rn "$root/build/share/$folder/." "$game/$folder/"
done
cd "$game"
exec "$root/build/src/boxyard"
