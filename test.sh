#!/usr/bin/env bash
# Builds everything and runs the tests. With --sanitize, under ASan and UBSan in build-sanitize/.
# Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/build.sh

folder=build
if [ "${1:-}" = --sanitize ]; then
  shift
  folder=build-sanitize
  build $folder -DLUMORA_SANITIZE=ON
else
  build $folder
fi
ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
