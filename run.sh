#!/usr/bin/env bash
# Builds the game and plays it. Arguments go to the game.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")
(cd "$top" && source tools/build.sh && build build)
exec "$top/build/lumora" "$@"
